/*
 * Reads the engine's settings from ddraw.ini and then the config file, putting each fault in the
 * returned settings' `problems` instead of failing. Each name is resolved case-insensitively
 * through `paths`, read within a bound by readSmallFile, parsed with ConfigFile, and its known
 * keys are copied over GameSettings' defaults. ddraw.ini comes first because its [Misc] ConfigFile
 * can rename the config file read next.
 */
#include "gamesettings.h"

#include "caseinsensitivepaths.h"
#include "configfile.h"
#include "untrustedfile.h"

#include <QFileInfo>

namespace {

// 4 MiB (4 << 20), the most read of either settings file.
constexpr qint64 maxConfigBytes = qint64(4) << 20;

// The file's bytes, bounded; a sentence in `problems` when it exists but
// cannot be read, or is longer than a settings file and read only in part.
std::optional<QByteArray> readSmallFile(const QString& path,
                                        const QString& name,
                                        QList<GameProblem>& problems)
{
    if (!QFileInfo(path).isFile()) {
        problems.append(GameProblem::of(GameProblem::Kind::NotPlainFile, name));
        return std::nullopt;
    }
    UntrustedFile::ReadFailure error;
    // The whole file is taken only when it fits the bound; `error` keeps why it did not, for the
    // unreadable case below.
    if (std::optional<QByteArray> bytes = UntrustedFile::read(path, maxConfigBytes, &error))
        return bytes;
    // Too long, or unreadable: its start tells which.
    if (std::optional<QByteArray> start = UntrustedFile::readStart(path, maxConfigBytes, nullptr)) {
        // The start could be read, so only the length failed: the first maxConfigBytes are used
        // and the bound is reported.
        GameProblem problem = GameProblem::of(GameProblem::Kind::SettingsTooLong, name);
        problem.limit = maxConfigBytes;
        problems.append(problem);
        return start;
    }
    // Neither read worked; the reported failure is the full read's.
    problems.append(GameProblem::unreadable(name, error));
    return std::nullopt;
}

QString text(const QByteArray& bytes)
{
    return QString::fromLocal8Bit(bytes);
}

} // namespace

// Example: for "patch%03d.dat" and 7, percent is 5, zeros is set, width becomes 3 and a 'd'
// follows, giving "patch007.dat". Only the first '%' is looked at, so if it starts no such spec
// the template comes back unchanged.
QString formatPatchName(const QString& template_, int number)
{
    // The first '%', an optional '0', digits, then 'd'.
    const qsizetype percent = template_.indexOf(u'%');
    if (percent < 0)
        return template_;
    qsizetype at = percent + 1;
    const bool zeros = at < template_.size() && template_[at] == u'0';
    if (zeros)
        ++at;
    int width = 0;
    // Digits stop being taken once width reaches 32, so a longer run leaves a digit where 'd' is
    // expected and the template is returned unchanged.
    while (at < template_.size() && template_[at].isDigit() && width < 32)
        width = width * 10 + template_[at++].digitValue();
    if (at >= template_.size() || template_[at] != u'd')
        return template_;
    // Plain %d has width 0 and pads nothing. Without the '0', the padding is spaces.
    return template_.left(percent) +
           QStringLiteral("%1").arg(number, qMin(width, 32), 10, QChar(zeros ? u'0' : u' ')) +
           template_.mid(at + 1);
}

GameSettings readGameSettings(const QString& folder,
                              const EngineBuild& build,
                              const CaseInsensitivePaths& paths)
{
    GameSettings settings;
    // The stock engine never reads ddraw.ini.
    const bool readsDdrawIni = build.kind != EngineBuild::Kind::Stock;
    if (readsDdrawIni) {
        const QString iniPath = paths.resolve(folder, u"ddraw.ini");
        // An empty path means no ddraw.ini in any letter case. That is no fault, and the defaults
        // stand.
        if (!iniPath.isEmpty()) {
            if (const auto bytes =
                  readSmallFile(iniPath, QStringLiteral("ddraw.ini"), settings.problems)) {
                const ConfigFile ini =
                  ConfigFile::parse(*bytes, ConfigFile::HeaderRule::LineStartsWithBracket);
                // An empty ConfigFile= or PatchFile= keeps the default rather than naming an empty
                // file.
                if (const auto value = ini.value("Misc", "ConfigFile"); value && !value->isEmpty())
                    settings.configFile = text(*value);
                if (const auto value = ini.value("Misc", "PatchFile"); value && !value->isEmpty())
                    settings.patchTemplate = text(*value);
                if (build.kind == EngineBuild::Kind::Sfall) {
                    bool ok = false;
                    // A value that is not a number leaves 100. One that is gets clamped, so 5000
                    // becomes 1000 and 0 becomes 1.
                    const int loop = ini.value("Misc", "NumberPatchLoop", {}).toInt(&ok);
                    if (ok)
                        settings.numberPatchLoop = qBound(1, loop, 1000);
                    settings.overrideMusicDir = ini.value("Sound", "OverrideMusicDir", "0").toInt();
                    settings.hiResMode = ini.value("Main", "HiResMode", "1").toInt() != 0;
                    // There are 100 entries, so extraPatches[i] is PatchFile<i>; a key not given
                    // is an empty string.
                    for (int i = 0; i < 100; ++i) {
                        const QByteArray key = "PatchFile" + QByteArray::number(i);
                        settings.extraPatches.append(text(ini.value("ExtraPatches", key, {})));
                    }
                }
            }
        }
    }

    const QString cfgPath = paths.resolve(folder, settings.configFile);
    // Not finding the default name is no fault, but a name chosen by ddraw.ini is reported as
    // missing.
    if (cfgPath.isEmpty()) {
        if (settings.configFile.compare(u"fallout2.cfg", Qt::CaseInsensitive) != 0) {
            GameProblem problem = GameProblem::of(GameProblem::Kind::ConfigFileMissing);
            problem.name = settings.configFile;
            settings.problems.append(problem);
        }
        return settings;
    }
    const auto bytes = readSmallFile(cfgPath, settings.configFile, settings.problems);
    if (!bytes)
        return settings;
    settings.configFound = true;
    const ConfigFile cfg = ConfigFile::parse(*bytes,
                                             build.readsHeadersAnywhereInLine()
                                               ? ConfigFile::HeaderRule::AnyBracketPair
                                               : ConfigFile::HeaderRule::LineStartsWithBracket);
    // Copies a present key's value, even an empty one, and says whether the key was there.
    auto take = [&](const char* section, const char* key, QString& into) {
        if (const auto value = cfg.value(section, key)) {
            into = text(*value);
            return true;
        }
        return false;
    };
    take("system", "master_dat", settings.masterDat);
    take("system", "master_patches", settings.masterPatches);
    take("system", "critter_dat", settings.critterDat);
    take("system", "critter_patches", settings.critterPatches);
    take("system", "language", settings.language);
    // The flags tell a path written in the config from the default.
    settings.musicPath1InConfig = take("sound", "music_path1", settings.musicPath1);
    settings.musicPath2InConfig = take("sound", "music_path2", settings.musicPath2);
    return settings;
}
