/*
 * Runs the program's command-line side, the commands check, add and undo plus help and version,
 * and turns each outcome into an exit status. run attaches a Windows console when there is one and
 * dispatches on the first argument. Each command builds its own QCommandLineParser, lets parse
 * deal with help and syntax errors, then finds the game folder through gameFolderOf. Results go to
 * stdout and warnings, problems and summaries to stderr, each as one UTF-8 line through out or
 * err. add and undo only describe their change unless --yes is given, and the same flag decides
 * whether an interrupted change is finished before the game is read.
 */
#include "commandline.h"

#include "addplan.h"
#include "addtargets.h"
#include "checkwords.h"
#include "codepage.h"
#include "entryfields.h"
#include "gamejournal.h"
#include "gamelocation.h"
#include "gamemodel.h"
#include "gamesession.h"
#include "kestrelmarkversion.h"
#include "sentences.h"
#include "worldcheck.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace CommandLine {

namespace {

constexpr char context[] = "CommandLine";

QString tr(const char* source)
{
    return QCoreApplication::translate(context, source);
}

void out(const QString& text)
{
    // The newline is added before encoding, and the bytes go straight to the C stream, so output
    // is UTF-8 whatever the locale; on Windows the console is switched to UTF-8 in run to match.
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void err(const QString& text)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

// Used as the process exit status, so the numbers must stay as they are.
enum Status
{
    Done = 0,
    Refused = 1,
    Unreadable = 2
};

// A box's option: its caption in lower case, words joined by `-`, and the
// column's name before a caption both columns have ("--map-number",
// "--area-name", "--worldmap-x").
QString optionName(const EntryField& field)
{
    // The loop also counts the field itself, so a count of 1 means the caption is unique and only
    // a count above 1 gets a prefix: two fields captioned "Number" become "map-number" and
    // "area-number".
    int sameCaption = 0;
    for (const EntryField& other : entryFields())
        sameCaption += qstrcmp(other.caption, field.caption) == 0;
    QString name = QString::fromLatin1(field.caption).toLower().replace(u' ', u'-');
    if (sameCaption > 1)
        name.prepend(field.column == EntryField::Column::Map ? u"map-" : u"area-");
    return name;
}

QCommandLineOption helpOption()
{
    return QCommandLineOption({ QStringLiteral("h"), QStringLiteral("help") },
                              tr("Shows this help."));
}

const QString usageHint()
{
    return tr("Run \"kestrelmark --help\" for the commands and their options.");
}

// Parses `arguments` for `command`; prints the help or the error itself.
// Nothing when the program should stop with `*status`.
bool parse(QCommandLineParser& parser, const QStringList& arguments, int* status)
{
    // With this mode "-yes" or "-help" is read like "--yes" or "--help", and "-h" still matches
    // because "h" is one of the help option's names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = helpOption();
    parser.addOption(help);
    // A parse error goes to stderr with the usage hint and status 2; help goes to stdout with
    // status 0. Only a true return lets the command go on, and then `*status` is left untouched.
    if (!parser.parse(arguments)) {
        err(parser.errorText());
        err(usageHint());
        *status = Unreadable;
        return false;
    }
    if (parser.isSet(help)) {
        out(parser.helpText());
        *status = Done;
        return false;
    }
    return true;
}

// The game folder GAME names, or the one the program is started in (or
// one folder below it); empty, with the reason told, when there is none.
QString gameFolderOf(const QStringList& positional)
{
    if (positional.isEmpty()) {
        // Without GAME the search starts from the current folder; the reason is told once, here,
        // so callers only check for an empty result.
        const QString near = gameFolderNear(QDir::currentPath());
        if (near.isEmpty())
            err(CheckWords::noGameFound());
        return near;
    }
    // A relative GAME is resolved against the current folder, and an absolute one is kept as
    // given.
    const QString folder = gameFolderFor(QDir::current().absoluteFilePath(positional.first()));
    if (folder.isEmpty())
        err(CheckWords::notAGame(positional.first()));
    return folder;
}

// Whether the game was read well enough to be judged: a game, with maps.txt
// and city.txt read.
bool readable(const GameModel& model)
{
    // All three must hold; a game whose maps.txt or city.txt was not read is reported as not a
    // game rather than judged.
    return model.isGame && model.mapsTxtBytes && model.cityTxtBytes;
}

void tellProblems(const GameModel& model)
{
    for (const QString& problem : Sentences::gameProblems(model.problems))
        err(problem);
}

int check(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
      tr("Reads the game's maps.txt, city.txt and map.msg as its engine build does and tells "
         "every line the game reads otherwise than written. Writes nothing."));
    parser.addPositionalArgument(QStringLiteral("check"), tr("The command."));
    parser.addPositionalArgument(
      QStringLiteral("GAME"),
      tr("The game folder; without it, the current folder or the one above it."),
      QStringLiteral("[GAME]"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  tr("One JSON object a line for each finding."));
    parser.addOption(json);
    int status = Done;
    if (!parse(parser, arguments, &status))
        return status;
    // The parser counts the command word as the first positional argument, so it is dropped here.
    const QStringList positional = parser.positionalArguments().mid(1);
    // No folder or one folder is accepted; two or more stop with status 2 before anything is read.
    if (positional.size() > 1) {
        err(tr("check takes one game folder."));
        err(usageHint());
        return Unreadable;
    }
    const QString folder = gameFolderOf(positional);
    if (folder.isEmpty())
        return Unreadable;
    // Only a warning: check never finishes the interrupted change and reads the game as it stands.
    if (GameJournal::existsIn(gameLooseFolder(folder)))
        err(CheckWords::interruptedChange());
    const GameModel model = loadGame(folder);
    if (!readable(model)) {
        tellProblems(model);
        err(CheckWords::notAGame(folder));
        return Unreadable;
    }
    const WorldCheck result = checkWorld(model);
    int counts[3] = {};
    // Each finding is a copy, so decoding its values leaves `result` as it was.
    for (WorldFinding finding : result.findings) {
        // The values hold the game's bytes; shown in the game's code page.
        if (model.codePage) {
            for (QString& value : finding.values)
                value = decodeFromCodePage(value.toLatin1(), model.codePage);
        }
        // The severity's integer value indexes both `counts` and `severities`, so their order
        // follows the severity enum: fails, differs, note.
        ++counts[int(finding.severity)];
        const QString message = CheckWords::finding(finding);
        const QString file = QDir::fromNativeSeparators(finding.file);
        // With --json each finding is one compact JSON object on its own stdout line, and the
        // summary is left out so stdout holds nothing else.
        if (parser.isSet(json)) {
            static const char* const severities[] = { "fails", "differs", "note" };
            QJsonObject object{
                { QStringLiteral("file"), file },
                { QStringLiteral("line"), finding.line },
                { QStringLiteral("severity"),
                  QString::fromLatin1(severities[int(finding.severity)]) },
                { QStringLiteral("kind"), QString::fromLatin1(kindName(finding.kind)) },
                { QStringLiteral("message"), message },
                { QStringLiteral("values"), QJsonArray::fromStringList(finding.values) },
            };
            out(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
        } else {
            const QString where =
              finding.line > 0 ? QStringLiteral("%1:%2").arg(file).arg(finding.line) : file;
            out(QStringLiteral("%1: %2: %3")
                  .arg(
                    where, QLatin1StringView(CheckWords::severityWord(finding.severity)), message));
        }
    }
    if (!parser.isSet(json))
        err(CheckWords::summary(counts[0], counts[1], counts[2]));
    // Only a finding that fails gives status 1; differences and notes alone still end with 0.
    return counts[int(WorldFinding::Severity::Fails)] > 0 ? Refused : Done;
}

// The game read after finishing an interrupted change, as the window reads
// it; without `write` (no --yes) nothing is finished, and the game is read as
// it stands.
std::shared_ptr<const GameModel> recoveredGame(const QString& folder, bool write)
{
    // A dry run must not write, so it finishes nothing and only warns about the journal.
    if (!write) {
        if (GameJournal::existsIn(gameLooseFolder(folder)))
            err(CheckWords::interruptedChange());
        return std::make_shared<const GameModel>(loadGame(folder));
    }
    // With --yes the interrupted change is finished first and any recovery sentence goes to
    // stderr; the model returned can be null, which add treats as not a game.
    const Core::GameReading reading = Core::recoverThenRead(folder);
    const QString recovery = Sentences::recoveryResult(reading.recovery, folder);
    if (!recovery.isEmpty())
        err(recovery);
    return reading.model;
}

int add(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
      tr("Adds a map and its town to the game, as ADD TO GAME does in the window. Without "
         "--yes it shows what it would write and writes nothing."));
    parser.addPositionalArgument(QStringLiteral("add"), tr("The command."));
    parser.addPositionalArgument(QStringLiteral("GAME"), tr("The game folder."));
    // Each field is kept with its option so the values can be read back after parsing.
    QList<std::pair<const EntryField*, QCommandLineOption>> fields;
    // A default-built entry supplies the preset shown in each option's help text.
    const CityEntry defaults;
    for (const EntryField& field : entryFields()) {
        QString description = spokenName(field);
        const QString preset = defaults.*field.member;
        if (!preset.isEmpty())
            description += u' ' + tr("(default: %1)").arg(preset);
        // Every field option takes a value, named "text" in the help.
        fields.append({ &field, QCommandLineOption(optionName(field), description, tr("text")) });
        parser.addOption(fields.last().second);
    }
    const QCommandLineOption yes(QStringLiteral("yes"), tr("Writes the change."));
    parser.addOption(yes);
    int status = Done;
    if (!parse(parser, arguments, &status))
        return status;
    const QStringList positional = parser.positionalArguments().mid(1);
    if (positional.size() != 1) {
        err(tr("add takes the game folder."));
        err(usageHint());
        return Unreadable;
    }
    // The entry starts from the defaults, and only the options given replace a field.
    CityEntry entry;
    for (const auto& [field, option] : std::as_const(fields)) {
        if (parser.isSet(option))
            entry.*field->member = parser.value(option);
    }
    // A control character fits no line of the game's files.
    const QList<Core::ControlCharacter> controls = Core::controlCharactersIn(entry);
    if (!controls.isEmpty()) {
        for (const Core::ControlCharacter& control : controls) {
            // The position is shown counting from 1 and the code point as four hex digits: a tab
            // at position 2 reads "U+0009 at character 3".
            err(tr("--%1 holds a control character (U+%2) at character %3; the game's lines "
                   "cannot hold it.")
                  .arg(optionName(*control.field))
                  .arg(int(control.character), 4, 16, QLatin1Char('0'))
                  .arg(control.position + 1));
        }
        return Refused;
    }
    const QString folder = gameFolderOf(positional);
    if (folder.isEmpty())
        return Unreadable;
    // --yes governs the recovery too, so a dry run never finishes an interrupted change.
    const std::shared_ptr<const GameModel> model = recoveredGame(folder, parser.isSet(yes));
    if (!model || !model->isGame) {
        if (model)
            tellProblems(*model);
        err(CheckWords::notAGame(folder));
        return Unreadable;
    }
    const int codePage = Core::codePageToWrite(model.get());
    // The plan holds either a refusal or a proposal; the proposal is dereferenced only once no
    // refusal was found.
    const Core::AddCheck plan = Core::planAdd(*model, entry, codePage);
    if (plan.refusal) {
        err(Sentences::addRefusal(*plan.refusal, folder));
        return Refused;
    }
    const Core::AddProposal& proposal = *plan.proposal;
    // Differences are warnings on stderr and do not stop the add.
    for (const EntryFinding& finding : proposal.differs)
        err(QStringLiteral("warning: ") + Sentences::finding(finding));
    out(Sentences::addQuestion(proposal, QStringLiteral("kestrelmark undo")));
    // A dry run ends with status 0 after showing the question.
    if (!parser.isSet(yes)) {
        out(tr("Nothing was written; run again with --yes to add."));
        return Done;
    }
    const AddResult result = Core::performAdd(proposal);
    out(Sentences::addResult(result, folder));
    // A write that did not succeed gives status 1.
    return result.ok() ? Done : Refused;
}

int undo(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
      tr("Undoes the last add to the game. Without --yes it shows what it would undo and "
         "writes nothing."));
    parser.addPositionalArgument(QStringLiteral("undo"), tr("The command."));
    parser.addPositionalArgument(QStringLiteral("GAME"), tr("The game folder."));
    const QCommandLineOption yes(QStringLiteral("yes"), tr("Undoes the add."));
    parser.addOption(yes);
    int status = Done;
    if (!parse(parser, arguments, &status))
        return status;
    const QStringList positional = parser.positionalArguments().mid(1);
    if (positional.size() != 1) {
        err(tr("undo takes the game folder."));
        err(usageHint());
        return Unreadable;
    }
    const QString folder = gameFolderOf(positional);
    if (folder.isEmpty())
        return Unreadable;
    // With --yes this finishes an interrupted change before the last add is looked up; without it,
    // it only warns about the journal.
    recoveredGame(folder, parser.isSet(yes));
    const std::optional<RecordedAdd> last = Core::lastAddTo(folder);
    // Having no recorded add is a refusal, status 1, not an unreadable game.
    if (!last) {
        err(Sentences::nothingToUndo());
        return Refused;
    }
    out(Sentences::undoQuestion(*last, folder));
    if (!parser.isSet(yes)) {
        out(tr("Nothing was written; run again with --yes to undo."));
        return Done;
    }
    const UndoResult result = Core::undoLastAddTo(folder);
    out(Sentences::undoResult(result, folder));
    // Any outcome other than Undone gives status 1.
    return result.status == UndoResult::Status::Undone ? Done : Refused;
}

// Reached for no command, an unknown command, or the general options -h and -v.
int general(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
      tr("Without a command, Kestrelmark opens its window.\n\nCommands:\n"
         "  check [GAME]        tells what the game's engine makes of its world data\n"
         "  add GAME OPTIONS    adds a map and its town (kestrelmark add --help)\n"
         "  undo GAME           undoes the last add"));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
                                     tr("Shows the version."));
    parser.addOption(version);
    int status = Done;
    if (!parse(parser, arguments, &status))
        return status;
    // The version goes to stdout with status 0, before any command word is looked at.
    if (parser.isSet(version)) {
        out(QStringLiteral("%1 %2").arg(QLatin1StringView(KestrelmarkVersion::ProgramName),
                                        QLatin1StringView(KestrelmarkVersion::VersionText)));
        return Done;
    }
    // Here the positional arguments still start with the word given, so an unknown word is named
    // as the command; with none, "No command given." is told. Both end with status 2.
    const QStringList positional = parser.positionalArguments();
    err(positional.isEmpty() ? tr("No command given.")
                             : tr("Unknown command \"%1\".").arg(positional.first()));
    err(usageHint());
    return Unreadable;
}

// Must name the same words run dispatches on, or a command would open the window instead.
bool isCommandWord(const char* word)
{
    return qstrcmp(word, "check") == 0 || qstrcmp(word, "add") == 0 || qstrcmp(word, "undo") == 0;
}

} // namespace

bool isWanted(int argc, char* argv[])
{
    // With no argument the window opens. "kestrelmark -style fusion" still reaches the window,
    // while "kestrelmark --foo" comes here and ends as a parse error with status 2.
    if (argc < 2)
        return false;
    // The window's own arguments are Qt's, one dash each (-platform, -style).
    return isCommandWord(argv[1]) || qstrncmp(argv[1], "--", 2) == 0 ||
           qstrcmp(argv[1], "-h") == 0 || qstrcmp(argv[1], "-v") == 0 ||
           qstrcmp(argv[1], "-?") == 0;
}

int run(const QStringList& arguments)
{
#ifdef Q_OS_WIN
    // The program is built for the window: it has no console of its own. It
    // writes to the one it was started from, unless its output is redirected.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        // A handle that is missing or of unknown type was not redirected, so it is reopened on the
        // console; output redirected to a file or pipe keeps its handle.
        if (!GetStdHandle(STD_OUTPUT_HANDLE) ||
            GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN)
            std::freopen("CONOUT$", "w", stdout);
        if (!GetStdHandle(STD_ERROR_HANDLE) ||
            GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_UNKNOWN)
            std::freopen("CONOUT$", "w", stderr);
        // Matches the UTF-8 bytes written by out and err.
        SetConsoleOutputCP(CP_UTF8);
    }
#endif
    // value gives an empty string when only the program name is there, which falls through to
    // general.
    const QString command = arguments.value(1);
    if (command == u"check")
        return check(arguments);
    if (command == u"add")
        return add(arguments);
    if (command == u"undo")
        return undo(arguments);
    return general(arguments);
}

} // namespace CommandLine
