#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <bit>

// Finds files the way the engine does on every system: each component of a
// path is matched against the real folder entries ignoring the case of ASCII
// letters; where several entries differ only in case, the first in the
// folder's own order wins. Paths may use `\` or `/`. Folder listings and
// whether each path found exists are cached, so one object serves one
// reading of a game folder and is then dropped.
class CaseInsensitivePaths
{
  public:
    // Bounds that keep a hostile folder from costing without limit.
    static constexpr int maxComponents = 64;
    static constexpr int maxEntriesPerFolder = 100000;

    // The existing path `relative` names below `base`, or an empty string.
    // An absolute `relative` is used as given (still matched ignoring case).
    // `brokenLink`, when given, is set when every component is listed but
    // the last is a link that loops or points nowhere.
    QString resolve(const QString& base, QStringView relative, bool* brokenLink = nullptr) const;

    // The names in `folder`, in the folder's own order (at most
    // maxEntriesPerFolder of them); empty when it cannot be listed.
    QStringList entries(const QString& folder) const;

  private:
    struct Listing
    {
        QStringList names;
        // Indexes of `names` by name ignoring ASCII case, the first in folder
        // order first among names that differ in case only; made at the
        // first lookup, as most folders are only listed.
        QList<qsizetype> byFolded;
    };
    Listing& listing(const QString& folder) const;
    // The index in `list` of the name equal to `name` ignoring ASCII case, or -1.
    static qsizetype find(Listing& list, QStringView name);

    mutable QHash<QString, Listing> m_listings;
    mutable QHash<QString, bool> m_exists; // resolved paths, whether they exist
};

// `text` with ASCII letters lower-cased and every other character kept, as
// the engine folds names.
QString asciiLower(QStringView text);

// `path` with `\` turned into `/`.
QString withSlashes(QStringView path);

// Compares names as the engine folds them: ASCII letters lower-cased, every
// other character as it is.
int compareIgnoringAsciiCase(QStringView a, QStringView b);

// Compares bytes as the engine compares names: ASCII letters folded to lower
// case (as strcasecmp and _stricmp do), every other byte as it is, unsigned.
inline int compareIgnoringAsciiCase(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = qMin(a.size(), b.size());
    const char* x = a.data();
    const char* y = b.data();
    const auto fold = [](char c) {
        return static_cast<unsigned char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    };
    const auto word = [](const char* p) { return qFromLittleEndian<quint64>(p); };
    // Names compared mostly share a long prefix in the same case: find the
    // first byte that differs, eight at a time; the last eight bytes of a
    // name of eight or more are read as one word that overlaps bytes already
    // compared. Below `i` every byte is equal ignoring case.
    qsizetype i = 0;
    while (i < n) {
        quint64 diff = 0;
        qsizetype base = i;
        while (n - base >= 8 && (diff = word(x + base) ^ word(y + base)) == 0)
            base += 8;
        if (diff == 0 && base < n) {
            if (n >= 8) {
                // Bytes of the last word below `base` were compared already,
                // some perhaps differing in case only: mask them off.
                const qsizetype last = n - 8;
                diff = (word(x + last) ^ word(y + last)) >> ((base - last) * 8)
                                                              << ((base - last) * 8);
                base = last;
            } else {
                while (base < n && x[base] == y[base])
                    ++base;
                if (base < n)
                    diff = 0xff;
            }
        }
        if (diff == 0)
            break;
        i = base + std::countr_zero(diff) / 8;
        const unsigned char p = fold(x[i]);
        const unsigned char q = fold(y[i]);
        if (p != q)
            return p < q ? -1 : 1;
        ++i;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
