/*
 * Builds the modder-facing text of the whole-game check: a sentence for each kind of finding, the
 * severity words, and the check's fixed messages. finding picks its sentence by kind and fills the
 * placeholders from the finding's positional values, which are read through value. Some kinds
 * choose between sentences by a marker value or by the finding's severity. Every sentence except
 * the severity words goes through QCoreApplication::translate under one context, so the English
 * source text is also the key its translation is found by.
 */
#include "checkwords.h"

#include "sentences.h"

#include <QCoreApplication>
#include <QDir>

namespace CheckWords {

namespace {

// Every string here is looked up under this context, so renaming it loses all existing
// translations.
constexpr char context[] = "CheckWords";

QString tr(const char* source)
{
    return QCoreApplication::translate(context, source);
}

// An index past the finding's values gives an empty string, so a finding with too few values
// prints empty placeholders instead of reading out of range: with two values, value(f, 2) is "".
QString value(const WorldFinding& finding, qsizetype i)
{
    return i < finding.values.size() ? finding.values[i] : QString();
}

} // namespace

// Kept untranslated. The return after the switch covers a value outside the enumeration.
const char* severityWord(WorldFinding::Severity severity)
{
    switch (severity) {
        case WorldFinding::Severity::Fails:
            return "error";
        case WorldFinding::Severity::Differs:
            return "warning";
        case WorldFinding::Severity::Note:
            return "note";
    }
    return "note";
}

QString finding(const WorldFinding& f)
{
    using Kind = WorldFinding::Kind;
    const auto v = [&](qsizetype i) { return value(f, i); };
    switch (f.kind) {
        // v(1) says what the rest of the cut line turns into: "header", "key", or anything else
        // for a value that is cut. v(0) is the byte it is cut at, and v(2) is the section name,
        // the key or the dropped text.
        case Kind::LineCut:
            if (v(1) == u"header")
                return tr("This line is longer than the 255 bytes the engine reads at once; from "
                          "byte %1 on it is read as a line of its own that opens the section "
                          "[%2], and the keys after it belong to that section.")
                  .arg(v(0), v(2));
            if (v(1) == u"key")
                return tr("This line is longer than the 255 bytes the engine reads at once; from "
                          "byte %1 on it is read as a line of its own, the key \"%2\", which "
                          "overwrites that key of the section.")
                  .arg(v(0), v(2));
            return tr("This line is longer than the 255 bytes the engine reads at once; its value "
                      "is cut at byte %1 and \"%2\" is dropped.")
              .arg(v(0), v(2));
        case Kind::KeyBeforeHeader:
            return tr("The key \"%1\" stands before any section header: no map or area reads it.")
              .arg(v(0));
        case Kind::BracketInValue:
            return tr(
                     "This line holds a \"[\" with a \"]\" after it: this engine build reads it as "
                     "the header of a section [%1], and the keys after it are lost to the "
                     "section above.")
              .arg(v(0));
        case Kind::HeaderCut:
            return tr("The header [%1] is cut by a \";\" and opens no section: its keys fall into "
                      "the section before it and overwrite its keys.")
              .arg(v(0));
        case Kind::HeaderAfterByteOrderMark:
            return tr("The header [%1] follows a byte order mark (an editor's UTF-8 mark): this "
                      "engine build takes no header there, and its keys fall into the section "
                      "before it.")
              .arg(v(0));
        case Kind::ValueCut:
            return tr("The value of \"%1\" is cut at the \";\": the game reads \"%2\", not "
                      "\"%3\".")
              .arg(v(0), v(1), v(2));
        case Kind::MapUnreached:
            return tr("The map loader never reaches [%1]: it reads maps from Map 000 up and "
                      "stops at %2, the first without a lookup_name.")
              .arg(v(0), v(1));
        case Kind::LookupNameTwice:
            // The multi-argument arg fills every occurrence of a placeholder, so both %3s get
            // v(2).
            return tr("Map %1's lookup_name \"%2\" is map %3's too (letter case aside): every "
                      "entrance naming it leads to map %3.")
              .arg(v(0), v(1), v(2));
        case Kind::LookupNameLong:
            return tr("Map %1's lookup_name \"%2\" is %3 bytes long; the engine keeps 39 bytes "
                      "of it and no entrance can match it.")
              .arg(v(0), v(1), v(2));
        case Kind::MapKeyMissing:
            return tr("Map %1 has no %2: the game shows \"Error loading maps!\" and exits.")
              .arg(v(0), v(1));
        case Kind::MapValueInvalid:
            return tr("Map %1's %2 is \"%3\", not yes or no: the map loader fails and the game "
                      "does not start.")
              .arg(v(0), v(1), v(2));
        case Kind::MapNameLong:
            return tr("Map %1's map_name \"%2\" is %3 bytes long; the engine cuts names of 12 "
                      "bytes or more and does not find the map file.")
              .arg(v(0), v(1), v(2));
        // The values are passed as v(0) and v(2), so v(1) is not shown in this sentence.
        case Kind::MapFileMissing:
            return tr("Map %1's file %2 is in none of the game's folders and archives: the map "
                      "cannot be entered.")
              .arg(v(0), v(2));
        case Kind::TrackMissing:
            return tr("Map %1's music \"%2\" is no track in %3: the map plays nothing.")
              .arg(v(0), v(1), v(2));
        case Kind::AutomapLimit:
            // A Note gets the first sentence, and any other severity the second. The values are
            // passed out of order, so %2 receives v(2) and %3 receives v(1).
            if (f.severity == WorldFinding::Severity::Note)
                return tr("Map %1 is past the automap's 160 maps: %2 gives the maps from 160 on "
                          "(%3 in this game) no automap.")
                  .arg(v(0), v(2), v(1));
            return tr("Map %1 is past the automap's 160 maps: for the maps from 160 on (%3 in "
                      "this game) the %2 engine reads and writes outside the automap's tables.")
              .arg(v(0), v(2), v(1));
        case Kind::MapInNoTown:
            return tr("No town's entrance names map %1 (\"%2\"): the save list and the automap "
                      "show \"ERROR! F2\" for its town.")
              .arg(v(0), v(1));
        case Kind::LevelWithoutName:
            // v(3) holding "empty" marks a message that exists but is empty. The level, v(1),
            // fills %1 and the map, v(0), fills %2.
            if (v(3) == u"empty")
                return tr("Level %1 of map %2 has an empty name (map.msg message %3).")
                  .arg(v(1), v(0), v(2));
            return tr("Level %1 of map %2 has no name: map.msg has no message %3, and the game "
                      "shows \"Error\".")
              .arg(v(1), v(0), v(2));
        case Kind::LevelNameIsLabel:
            return tr("Level %1 of map %2 takes its name from map.msg message %3, which is also "
                      "area %4's label: the automap and the world map show the same text for "
                      "both.")
              .arg(v(1), v(0), v(2), v(3));
        case Kind::AreaUnreached:
            return tr("The world-map loader never reaches [%1]: it reads areas from Area 00 up "
                      "and stops at %2, the first without a townmap_art_idx.")
              .arg(v(0), v(1));
        case Kind::AreaCount:
            // The placeholders appear as %3, %2, %1 in the sentence, but each still takes its own
            // value: %1 is v(0), %2 is v(1) and %3 is v(2).
            return tr("The %3 engine reads exactly %2 areas and exits with \"Error loading "
                      "Cities!\"; this city.txt gives it %1.")
              .arg(v(0), v(1), v(2));
        case Kind::AreaKeyMissing:
            return tr("Area %1 has no %2: the game shows \"Error loading areas!\" and exits.")
              .arg(v(0), v(1));
        case Kind::AreaValueInvalid:
            return tr("Area %1's %2 is \"%3\", which the world-map loader does not take: the "
                      "game does not start.")
              .arg(v(0), v(1), v(2));
        case Kind::EntranceNamesNoMap:
            return tr("Area %1's entrance_%2 names the map \"%3\", which no map the loader "
                      "reaches has as its lookup_name: the game does not start.")
              .arg(v(0), v(1), v(2));
        case Kind::EntranceAfterGap:
            return tr("Area %1's entrance_%2 comes after the missing entrance_%3: the engine "
                      "stops at the gap and never reads it.")
              .arg(v(0), v(1), v(2));
        case Kind::EntrancePastLimit:
            return tr("%1 of area %2 is never read: an area has at most 10 entrances, "
                      "entrance_0 to entrance_9.")
              .arg(v(0), v(1));
        case Kind::WorldPosOtherwise:
            return tr("Area %1's world_pos \"%2\" is read as %3,%4.").arg(v(0), v(1), v(2), v(3));
        case Kind::AreaWithoutLabel:
            // Here the "empty" marker is in v(2).
            if (v(2) == u"empty")
                return tr("Area %1's label (map.msg message %2) is empty.").arg(v(0), v(1));
            return tr("Area %1 has no label: map.msg has no message %2, and the world map shows "
                      "\"Error\".")
              .arg(v(0), v(1));
        case Kind::MessagesMissing:
            return tr("No folder or archive of the game holds %1: every area label and level "
                      "name shows \"Error\".")
              .arg(v(0));
        case Kind::MessagesStop:
            // The text comes from the game problem the finding carries; without one the finding
            // says nothing.
            return f.problem ? Sentences::gameProblem(*f.problem) : QString();
    }
    // Reached only for a kind outside the enumeration, which gives empty text.
    return QString();
}

QString interruptedChange()
{
    return tr("An add or undo was interrupted in this game and is not finished yet; the game is "
              "checked as it stands. Kestrelmark finishes it the next time it adds or undoes.");
}

QString notAGame(const QString& folder)
{
    // The folder is shown with the platform's separators.
    return tr("%1 holds no game that can be read.").arg(QDir::toNativeSeparators(folder));
}

QString noGameFound()
{
    return tr("No game here: name the game folder, or start Kestrelmark in it or one folder "
              "below it.");
}

QString summary(int fails, int differs, int notes)
{
    // Each count is filled by its own arg call in turn.
    return tr("Errors: %1, warnings: %2, notes: %3.").arg(fails).arg(differs).arg(notes);
}

} // namespace CheckWords
