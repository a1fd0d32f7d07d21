// The FX_ functions the host exports to plug-ins (undecorated __stdcall names,
// found with GetProcAddress on FINALE.EXE).  Every call is written to the call
// log.  docs/host-abi.md is the contract these implement.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "fx_functions.h"
#include "host_app.h"
#include "measurement_units.h"
#include "record_calls.h"

namespace zhost {
namespace {

std::string hex32(uint32_t v) { return hexWord(v); }

// Ends a call by writing its line and result to the log and handing the same number back, so the
// log and the plug-in see one value. A bool passed as the result becomes 1 or 0. The result is 16
// bits wide, so the exports that return a 32-bit document number write their log lines themselves.
int16_t logResult(std::string line, int16_t result) {
  app().calls.add(line + " -> " + std::to_string(result));
  return result;
}

// One RecordCalls object, built on first use, serves all six record exports. It is given functions
// rather than values for the store and the version, so they can be looked up again after
// FX_SetCurrentEnigmaDocument has switched documents.
RecordCalls& records() {
  static RecordCalls calls = [] {
    RecordCalls c(
        app().calls,
        []() -> RecordStore* {
          // With no current document there is no store, and the null pointer says so. The store is
          // a member of the open document, so the pointer must not be kept past the document's
          // closing.
          OpenDocument* d = app().current();
          return d ? &d->doc.records : nullptr;
        },
        [] { return app().versionWord; });
    // Only kProgramOptionsTag passes this test. Its records live in the program's own store, which
    // does not depend on the current document.
    c.setProgramRecords([] { return &app().programRecords; },
                        [](uint32_t tag) { return tag == kProgramOptionsTag; });
    return c;
  }();
  return calls;
}

}  // namespace
}  // namespace zhost

using namespace zhost;

// ---- Records ---------------------------------------------------------------

FX_EXPORT int16_t WINAPI FX_LoadEData(uint32_t tag, const void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  // The size goes in by pointer here and in the next and previous calls, but by value in save and
  // create. Nothing is logged in these wrappers because RecordCalls holds the call log itself.
  return records().load(tag, numbers, buffer, size, version);
}

FX_EXPORT int16_t WINAPI FX_SaveEData(uint32_t tag, const void* numbers, const void* buffer, uint32_t size, uint32_t version) {
  return records().save(tag, numbers, buffer, size, version);
}

FX_EXPORT int16_t WINAPI FX_CreateEData(uint32_t tag, void* numbers, const void* buffer, uint32_t size, uint32_t version) {
  // The numbers are not const here, unlike in load, save and delete, so a caller must pass memory
  // that can be written to.
  return records().create(tag, numbers, buffer, size, version);
}

FX_EXPORT int16_t WINAPI FX_DeleteEData(uint32_t tag, const void* numbers, uint32_t version) {
  return records().remove(tag, numbers, version);
}

FX_EXPORT int16_t WINAPI FX_NextEData(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  return records().next(tag, numbers, buffer, size, version);
}

FX_EXPORT int16_t WINAPI FX_PreviousEData(uint32_t tag, void* numbers, void* buffer, uint32_t* size, uint32_t version) {
  return records().previous(tag, numbers, buffer, size, version);
}

// ---- Documents -------------------------------------------------------------

FX_EXPORT int32_t WINAPI FX_GetCurrentEnigmaDocument(uint32_t version) {
  const int32_t doc = app().currentDocument;
  // Logged directly because logResult would narrow the document number to 16 bits.
  app().calls.add("FX_GetCurrentEnigmaDocument v=" + hex32(version) + " -> " + std::to_string(doc));
  return doc;
}

FX_EXPORT int16_t WINAPI FX_SetCurrentEnigmaDocument(int32_t doc, uint32_t version) {
  // Switches what FX_ calls work on without bringing the window to the front.
  const bool ok = app().findDocument(doc) != nullptr;
  // An unknown number leaves the current document as it was and returns 0. Since 0 means no
  // document, a plug-in can't use this call to deselect.
  if (ok) app().currentDocument = doc;
  return logResult("FX_SetCurrentEnigmaDocument " + std::to_string(doc) + " v=" + hex32(version), ok);
}

FX_EXPORT int32_t WINAPI FX_GetNextEnigmaDocument(int32_t doc, uint32_t version) {
  // Documents in opening order: 0 starts the walk, 0 ends it.
  int32_t next = 0;
  auto& docs = app().documents;
  for (size_t i = 0; i < docs.size(); ++i) {
    if (doc == 0 || docs[i]->number == doc) {
      // With documents 1 and 3 open, doc 0 gives position 0 and returns 1, doc 1 gives position 1
      // and returns 3, and doc 3 gives position 2, past the end, and returns 0. A number that is
      // not open matches nothing and also returns 0, as does an empty list.
      const size_t at = doc == 0 ? 0 : i + 1;
      next = at < docs.size() ? docs[at]->number : 0;
      break;
    }
  }
  app().calls.add("FX_GetNextEnigmaDocument " + std::to_string(doc) + " v=" + hex32(version) + " -> " + std::to_string(next));
  return next;
}

FX_EXPORT int16_t WINAPI FX_GetDocumentPath(int32_t doc, char* buffer, uint32_t version) {
  const std::string line = "FX_GetDocumentPath " + std::to_string(doc) + " v=" + hex32(version);
  OpenDocument* d = app().findDocument(doc);
  // On failure the caller's buffer is left untouched, so its content means something only when the
  // result is 1.
  if (!d || !buffer) return logResult(line, 0);
  // The caller's buffer holds MAX_PATH bytes.
  const size_t n = std::min<size_t>(d->doc.path.size(), MAX_PATH - 1);
  std::memcpy(buffer, d->doc.path.data(), n);
  // The copied bytes carry no terminator. At most 259 are copied, so this zero lands at index 259
  // at the latest, the last byte of the buffer.
  buffer[n] = 0;
  return logResult(line, 1);
}

// ---- Edits -----------------------------------------------------------------

FX_EXPORT int16_t WINAPI FX_StartFinaleEdit(const char* label, uint32_t version) {
  // A std::string can't be built from a null pointer, so a missing label becomes an empty one.
  const std::string text = label ? label : "";
  OpenDocument* d = app().current();
  if (d) d->history->start(text);
  return logResult("FX_StartFinaleEdit \"" + text + "\" v=" + hex32(version), d != nullptr);
}

FX_EXPORT int16_t WINAPI FX_EndFinaleEdit(int32_t keep, uint32_t version) {
  OpenDocument* d = app().current();
  // The result is what the history's end reports, not merely that a document was there. A keep
  // value other than 0 counts as true.
  const bool changed = d && d->history->end(keep != 0);
  // This only marks the window as needing paint, whatever end returned. The drawing happens when
  // its messages are next handled.
  if (d) InvalidateRect(d->window, nullptr, TRUE);
  return logResult("FX_EndFinaleEdit " + std::to_string(keep) + " v=" + hex32(version), changed);
}

FX_EXPORT int16_t WINAPI FX_CancelFinaleEdit(uint32_t version) {
  OpenDocument* d = app().current();
  return logResult("FX_CancelFinaleEdit v=" + hex32(version), d && d->history->cancel());
}

// ---- Alerts, redraw, commands -----------------------------------------------

FX_EXPORT int16_t WINAPI FX_AlertMessage(int32_t a, int32_t b, int32_t c, const char* text, uint32_t version) {
  const std::string message = text ? text : "";
  // The line is complete before the box opens, because MessageBoxA runs its own message loop until
  // the user answers, and calls made meanwhile must follow this one in the log.
  app().calls.add("FX_AlertMessage " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " \"" +
                  message + "\" v=" + hex32(version) + " -> 1");
  MessageBoxA(app().frame, message.c_str(), "Finale", MB_OK | MB_ICONEXCLAMATION);
  return 1;
}

FX_EXPORT int16_t WINAPI FX_RedrawMusic(int32_t zero, uint32_t version) {
  if (OpenDocument* d = app().current()) InvalidateRect(d->window, nullptr, TRUE);
  return logResult("FX_RedrawMusic " + std::to_string(zero) + " v=" + hex32(version), 1);
}

FX_EXPORT int16_t WINAPI FX_ExecuteMenuItem(int32_t command, uint32_t version) {
  // Direct, synchronous dispatch: the command does not pass the message queue.
  const size_t entry = app().calls.add("FX_ExecuteMenuItem " + std::to_string(command) + " v=" + hex32(version));
  // A command number must fit the 16 bits that WM_COMMAND carries, so 0, negative numbers and
  // anything above 65535 are refused without being run.
  const bool ok = command > 0 && command <= 0xFFFF && runHostCommand(static_cast<UINT>(command));
  app().calls.append(entry, " -> " + std::to_string(ok));
  return ok;
}

// ---- Fonts of the current document -----------------------------------------

FX_EXPORT int16_t WINAPI FX_FontNumToName(int32_t number, char* name, uint32_t version) {
  const std::string line = "FX_FontNumToName " + std::to_string(number) + " v=" + hex32(version);
  OpenDocument* d = app().current();
  if (!d || !name) return logResult(line, 0);
  auto it = d->doc.fonts.find(static_cast<int16_t>(number));
  // The lookup used the number cut to 16 bits, so the range is tested on the full value. For
  // example 65541 is cut to 5 and may find font 5, but it is above 255 and is refused.
  if (number < 0 || number > 255 || it == d->doc.fonts.end()) return logResult(line, 0);
  // The caller's buffer holds 64 bytes.
  const size_t n = std::min<size_t>(it->second.size(), 63);
  std::memcpy(name, it->second.data(), n);
  name[n] = 0;
  return logResult(line + " \"" + std::string(name) + "\"", 1);
}

FX_EXPORT int16_t WINAPI FX_FontNameToNum(const char* name, uint32_t version) {
  const std::string text = name ? name : "";
  const std::string line = "FX_FontNameToNum \"" + text + "\" v=" + hex32(version);
  OpenDocument* d = app().current();
  if (!d || text.empty()) return logResult(line, -1);
  auto& fonts = d->doc.fonts;
  // lstrcmpiA ignores case, so a known font asked for in other capitals returns its existing
  // number instead of being added twice.
  for (const auto& [number, known] : fonts)
    if (lstrcmpiA(known.c_str(), text.c_str()) == 0) return logResult(line, number);
  // A name the document does not know yet gets the lowest free number.
  for (int16_t number = 0; number <= 255; ++number) {
    if (fonts.count(number)) continue;
    // Asking for an unknown name changes the document's font table. With numbers 0, 1 and 3 taken,
    // the new name gets 2.
    fonts[number] = text;
    return logResult(line + " added", number);
  }
  // Reached when all numbers from 0 to 255 are taken. Failure is -1 because 0 is a valid font
  // number.
  return logResult(line, -1);
}

// ---- View -------------------------------------------------------------------

FX_EXPORT int16_t WINAPI FX_GetCurrentWindowInfo(void* record, uint32_t version) {
  // 276 bytes: path at 0 (260 bytes), document window at 260, page-view flag
  // at 268, current page at 272, first measure of the scroll view at 274.
  const std::string line = "FX_GetCurrentWindowInfo v=" + hex32(version);
  OpenDocument* d = app().current();
  if (!record || !d) return logResult(line, 0);
  auto* bytes = static_cast<uint8_t*>(record);
  // Clearing the whole record first terminates the path, since at most 259 of its 260 bytes are
  // filled, and leaves the gaps between the fields at zero.
  std::memset(bytes, 0, 276);
  std::memcpy(bytes, d->doc.path.data(), std::min<size_t>(d->doc.path.size(), 259));
  // The field is four bytes wide in every build. Windows keeps only 32 significant bits in a
  // window handle, so a 64-bit host loses nothing here.
  const auto window = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(d->window));
  std::memcpy(bytes + 260, &window, 4);
  const int16_t pageView = d->pageView ? 1 : 0;
  // Page and measure are read from the window's controls, so they follow what the user sees.
  // GetDlgItemInt gives 0 when the box holds no number.
  const int16_t page = static_cast<int16_t>(GetDlgItemInt(GetDlgItem(d->window, kPageStrip), kPageBox, nullptr, TRUE));
  const int16_t measure =
      static_cast<int16_t>(GetScrollPos(GetDlgItem(GetDlgItem(d->window, kScrollStrip), kScrollBar), SB_CTL));
  std::memcpy(bytes + 268, &pageView, 2);
  std::memcpy(bytes + 272, &page, 2);
  std::memcpy(bytes + 274, &measure, 2);
  return logResult(line, 1);
}

// The same four layers that OpenDocument::layerShown has room for.
FX_EXPORT int16_t WINAPI FX_GetMaxLayers(uint32_t version) { return logResult("FX_GetMaxLayers v=" + hex32(version), 4); }
