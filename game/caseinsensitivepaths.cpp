/*
 * Resolves paths the way the engine matches names, folding ASCII letters only. listing() reads
 * each folder once, up to maxEntriesPerFolder names. find() builds a sorted index of those names
 * on its first lookup and binary-searches it. resolve() walks a path one component at a time
 * through these cached listings and caches whether the final path exists.
 */
#include "caseinsensitivepaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

QString asciiLower(QStringView text)
{
    QString lowered = text.toString();
    for (QChar& c : lowered) {
        // Only A to Z shift, so "ÄB" becomes "Äb": other letters keep their case.
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return lowered;
}

QString withSlashes(QStringView path)
{
    QString slashed = path.toString();
    slashed.replace(u'\\', u'/');
    return slashed;
}

int compareIgnoringAsciiCase(QStringView a, QStringView b)
{
    const auto fold = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
    };
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t p = fold(a[i]);
        const char16_t q = fold(b[i]);
        if (p != q)
            return p < q ? -1 : 1;
    }
    // Names equal over the shorter length order the shorter first, so "ab" sorts before "AbC".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

CaseInsensitivePaths::Listing& CaseInsensitivePaths::listing(const QString& folder) const
{
    const auto cached = m_listings.find(folder);
    if (cached != m_listings.end())
        return *cached;
    Listing list;
    // A folder that cannot be listed is cached with no names, so every lookup in it fails for this
    // object's life.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Entries past the cap are never listed, so they cannot be found.
    while (it.hasNext() && list.names.size() < maxEntriesPerFolder) {
        it.next();
        list.names.append(it.fileName());
    }
    return *m_listings.insert(folder, std::move(list));
}

qsizetype CaseInsensitivePaths::find(Listing& list, QStringView name)
{
    // A size mismatch means the index was never built; an empty folder needs none, and lower_bound
    // on it returns end, giving -1.
    if (list.byFolded.size() != list.names.size()) {
        // Stable, so the first in folder order wins among names that differ
        // in case only.
        list.byFolded.resize(list.names.size());
        std::iota(list.byFolded.begin(), list.byFolded.end(), qsizetype(0));
        std::stable_sort(list.byFolded.begin(), list.byFolded.end(), [&](qsizetype a, qsizetype b) {
            return compareIgnoringAsciiCase(list.names[a], list.names[b]) < 0;
        });
    }
    // lower_bound returns the first match in the stable order, so if "Data" is listed before
    // "DATA", a lookup of "data" gets "Data".
    const auto found = std::lower_bound(
      list.byFolded.cbegin(), list.byFolded.cend(), name, [&](qsizetype index, QStringView wanted) {
          return compareIgnoringAsciiCase(list.names[index], wanted) < 0;
      });
    if (found == list.byFolded.cend() || compareIgnoringAsciiCase(list.names[*found], name) != 0)
        return -1;
    return *found;
}

QStringList CaseInsensitivePaths::entries(const QString& folder) const
{
    return listing(folder).names;
}

QString CaseInsensitivePaths::resolve(const QString& base,
                                      QStringView relative,
                                      bool* brokenLink) const
{
    if (brokenLink)
        *brokenLink = false;
    const QString slashed = withSlashes(relative);
    const bool absolute = QDir::isAbsolutePath(slashed);
    QString at;
    if (absolute) {
#ifdef Q_OS_WIN
        at = slashed.left(3); // "C:/"
#else
        at = QStringLiteral("/");
#endif
    } else {
        at = base;
    }
    const auto parts =
      QStringView(slashed).sliced(absolute ? at.size() : 0).tokenize(u'/', Qt::SkipEmptyParts);
    qsizetype partCount = 0;
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        // More than maxComponents parts returns empty before any folder is listed.
        if (++partCount > maxComponents)
            return {};
    }
    for (const QStringView part : parts) {
        if (part == u".")
            continue;
        if (part == u"..") {
            // ".." trims the path built so far, without checking the disk.
            at = QDir::cleanPath(at + QStringLiteral("/.."));
            continue;
        }
        Listing& list = listing(at);
        const qsizetype found = find(list, part);
        if (found < 0)
            return {};
        const QString& name = list.names[found];
        // A root such as "/" or "C:/" already ends in a slash, so no "//" is formed.
        at = at.endsWith(u'/') ? at + name : at + u'/' + name;
    }
    // A link that loops or points nowhere is listed but does not exist.
    auto known = m_exists.constFind(at);
    if (known == m_exists.cend())
        known = m_exists.insert(at, QFileInfo::exists(at));
    // Both outcomes are cached, so a file made after the first check still reads as missing here.
    if (*known)
        return at;
    if (brokenLink)
        *brokenLink = QFileInfo(at).isSymLink();
    return {};
}
