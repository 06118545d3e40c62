#include "caseinsensitivepaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

QString asciiLower(QStringView text)
{
    QString lowered = text.toString();
    for (QChar& c : lowered) {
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

const CaseInsensitivePaths::Listing& CaseInsensitivePaths::listing(const QString& folder) const
{
    const auto cached = m_listings.constFind(folder);
    if (cached != m_listings.cend())
        return *cached;
    Listing list;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext() && list.names.size() < maxEntriesPerFolder) {
        it.next();
        const QString name = it.fileName();
        list.names.append(name);
    }
    // The first name in folder order wins among those that differ in case only.
    for (qsizetype i = list.names.size() - 1; i >= 0; --i)
        list.firstByFolded.insert(asciiLower(list.names[i]), i);
    return *m_listings.insert(folder, std::move(list));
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
    QString at;
    if (QDir::isAbsolutePath(slashed)) {
#ifdef Q_OS_WIN
        at = slashed.left(3); // "C:/"
#else
        at = QStringLiteral("/");
#endif
    } else {
        at = base;
    }
    const QStringList parts =
      slashed.mid(QDir::isAbsolutePath(slashed) ? at.size() : 0).split(u'/', Qt::SkipEmptyParts);
    if (parts.size() > maxComponents)
        return {};
    for (const QString& part : parts) {
        if (part == u".")
            continue;
        if (part == u"..") {
            at = QDir::cleanPath(at + QStringLiteral("/.."));
            continue;
        }
        const Listing& list = listing(at);
        const auto found = list.firstByFolded.constFind(asciiLower(part));
        if (found == list.firstByFolded.cend())
            return {};
        const QString& name = list.names[*found];
        at = at.endsWith(u'/') ? at + name : at + u'/' + name;
    }
    // A link that loops or points nowhere is listed but does not exist.
    auto known = m_exists.constFind(at);
    if (known == m_exists.cend())
        known = m_exists.insert(at, QFileInfo::exists(at));
    if (*known)
        return at;
    if (brokenLink)
        *brokenLink = QFileInfo(at).isSymLink();
    return {};
}
