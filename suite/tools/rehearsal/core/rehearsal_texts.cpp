// The Rehearsal Figures text table.  Code page 1252 (umlauts as escapes).
// Portable.
#include "rehearsal_texts.h"

namespace suite::rehearsal {

namespace {

// Holds English texts paired with their German wording and hands the table to the suite's
// translation. RegisterRehearsalTexts fetches the row pointer and count from RehearsalTextRows and
// passes both on to RegisterTextTable. The English text is the key, so a caption reworded in the
// code needs the same change here, down to its dots and line breaks. A literal is split after an
// escape when a hex digit follows: without the split, the "be" of "ber" would be read as part of
// \xFC.
constexpr int16_t kDe = 2;  // Deutsch

// Window captions first; other parts of the tool add their rows at the end.
const TextRow kRows[] = {
    {"Rehearsal Figures", {{"Studierzeichen", kDe}}},
    {"Active Style", {{"Aktiver Stil", kDe}}},
    {"<NONE>", {{"<KEINER>", kDe}}},
    {"Assigned to", {{"Zugewiesen an", kDe}}},
    {"All Staves", {{"Alle Systeme", kDe}}},
    {"List", {{"Liste", kDe}}},
    {"No style is currently active.\nActivate a style by double-clicking on it in the style tree view.",
     {{"Zur Zeit ist kein Stil aktiv.\nAktivieren Sie einen Stil mit einem Doppelklick in der Stilliste.", kDe}}},
    {"Figure List", {{"Zeichenliste", kDe}}},
    {"General", {{"Allgemein", kDe}}},
    {"Styles", {{"Stile", kDe}}},
    {"Measures", {{"Takte", kDe}}},
    {"Options", {{"Optionen", kDe}}},
    {"New", {{"Neu", kDe}}},
    {"Delete", {{"L\xF6schen", kDe}}},
    {"Display in Document", {{"Im Dokument zeigen", kDe}}},
    {"Renumber", {{"Neu nummerieren", kDe}}},
    {"Position", {{"Position", kDe}}},
    {"Select", {{"Ausw\xE4hlen", kDe}}},
    {"All", {{"Alle", kDe}}},
    {"None", {{"Keine", kDe}}},
    {"Above", {{"Dar\xFC" "ber", kDe}}},
    {"Below", {{"Darunter", kDe}}},
    {"Invert", {{"Umkehren", kDe}}},
    {"Point at", {{"Zeigen auf", kDe}}},
    {"Properties", {{"Eigenschaften", kDe}}},
    {"Hints", {{"Hinweise", kDe}}},
    {"Close", {{"Schlie\xDF" "en", kDe}}},
    {"Safety Question", {{"Sicherheitsabfrage", kDe}}},
    {"Do you want to delete all selected rehearsal figures?",
     {{"Wollen Sie alle ausgew\xE4hlten Studierzeichen l\xF6schen?", kDe}}},
    // The dialogs' captions.
    {"Rehearsal Figure Style Definition", {{"Studierzeichen-Stildefinition", kDe}}},
    {"Create Rehearsal Figures Based On...", {{"Studierzeichen erstellen nach...", kDe}}},
    {"Create New Rehearsal Figure", {{"Neues Studierzeichen erstellen", kDe}}},
    {"Rehearsal Figure Properties", {{"Studierzeichen-Eigenschaften", kDe}}},
    {"Set Figure Position", {{"Zeichenposition festlegen", kDe}}},
    {"Renumber sequence", {{"Folge neu nummerieren", kDe}}},
    {"Point-at Settings", {{"Einstellungen f\xFCr \"Zeigen auf\"", kDe}}},
};

}  // namespace

// Gives access to the table, which has internal linkage in this file. The count comes from the
// array's size, so an added row needs no other change. The count pointer is written without a
// check and must not be null.
const TextRow* RehearsalTextRows(std::size_t* count) {
  *count = sizeof kRows / sizeof kRows[0];
  return kRows;
}

void RegisterRehearsalTexts() {
  std::size_t count = 0;
  const TextRow* rows = RehearsalTextRows(&count);
  // The pointer handed over stays valid for the whole run, because the rows have static storage.
  RegisterTextTable(rows, count);
}

}  // namespace suite::rehearsal
