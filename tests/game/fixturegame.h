#pragma once

#include "datwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// A game folder made on disk for one test: loose files, archives and the
// files that mark an engine build.
class FixtureGame
{
  public:
    enum class Build
    {
        Stock,
        Sfall,
        CommunityEdition
    };

    explicit FixtureGame(Build build = Build::Stock)
    {
        switch (build) {
            case Build::Stock:
                write("fallout2.exe", "MZ");
                break;
            case Build::Sfall:
                write("fallout2.exe", "MZ");
                write("ddraw.dll", "MZ no version resource");
                break;
            case Build::CommunityEdition:
                write("fallout2-ce",
                      "\x7f"
                      "ELF");
                break;
        }
    }

    QString path() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    void write(const QString& relative, const QByteArray& bytes)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        QVERIFY2(out.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file));
        out.write(bytes);
    }
    void writeDat(const QString& relative, const DatWriter& dat) { write(relative, dat.bytes()); }
    // Empty master.dat and critter.dat, so that neither is missing.
    void writeEmptyArchives()
    {
        writeDat("master.dat", DatWriter());
        writeDat("critter.dat", DatWriter());
    }
    void mkdir(const QString& relative) { QDir().mkpath(path(relative)); }

    // maps.txt text with maps `first` .. `first + count - 1`, map NNN named
    // "Map NNN" and stored as mapNNN.
    static QByteArray mapsTxt(int count, int first = 0)
    {
        QByteArray text;
        for (int n = first; n < first + count; ++n) {
            text += QString::asprintf("[Map %03d]\nlookup_name=Map %03d\nmap_name=map%03d\n"
                                      "music=track%02d\nsaved=yes\n\n",
                                      n,
                                      n,
                                      n,
                                      n % 10)
                      .toLatin1();
        }
        return text;
    }

    // city.txt text with areas `first` .. `first + count - 1`, area NN with
    // one entrance to map NN (or to map `entranceTo`).
    static QByteArray cityTxt(int count, int first = 0, int entranceTo = -1)
    {
        QByteArray text;
        for (int n = first; n < first + count; ++n) {
            text += QString::asprintf("[Area %02d]\narea_name=Area %02d\nworld_pos=%d,%d\n"
                                      "start_state=On\nsize=Small\ntownmap_art_idx=-1\n"
                                      "entrance_0=On,1,1,Map %03d,-1,-1,0\n\n",
                                      n,
                                      n,
                                      10 * n,
                                      5 * n,
                                      entranceTo < 0 ? n : entranceTo)
                      .toLatin1();
        }
        return text;
    }

  private:
    QTemporaryDir m_dir;
};
