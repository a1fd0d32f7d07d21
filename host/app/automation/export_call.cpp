// "call": calls an exported function of a loaded module with integer, text,
// buffer, numbers-block and out-integer arguments, and prints the result and
// every buffer afterwards.  Arguments are pointer-sized slots: __stdcall stack
// slots in the 32-bit build, the x64 convention in the 64-bit one.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>

#include "automation.h"
#include "document_file.h"
#include "host_app.h"
#include "note_entries.h"
#include "record_key.h"
#include "script_line.h"

// Runs one call from a script line. callExport finds the export by name, has parseArgument turn
// each unquoted token after the result type into an Argument, and flattens these into an array of
// pointer-sized slots for zh_call_checked. A slot holds either a plain value or the address of
// storage that its Argument owns, so the Arguments must outlive the call and the printing after
// it. The returned value is kept in lastResult, which lets a later line hand it on, and is then
// printed by result type, with printFrame walking the memory behind a frame.
extern "C" uintptr_t zh_call_checked(void* fn, const uintptr_t* args, int count, int32_t* stackDelta,
                                      uint32_t* edxOut);

namespace zhost {

namespace {

// A host-side notification callback: logs each call as "callback ...".
int32_t WINAPI loggingCallback(int32_t event, int32_t size, const uint8_t* data) {
  std::string line = "callback " + std::to_string(event) + " " + std::to_string(size);
  // The bytes are read only when the pointer is set and the size is 1 to 4096; otherwise the line
  // shows just the event and the size.
  if (data && size > 0 && size <= 4096) line += " " + hexBytes(data, static_cast<size_t>(size));
  scriptOutput().line(line);
  return 0;
}

// What the previous call returned, for the argument "last".
uintptr_t& lastResult() {
  // Starts at zero, so "last" before the first completed call passes 0.
  static uintptr_t value = 0;
  return value;
}

// A Value travels in the slot itself; for the other kinds the slot points at storage. The kind
// also decides how the argument is printed after the call, and Value and Text print nothing.
struct Argument {
  enum Kind { Value, Text, Buffer, Numbers, OutInt, Double } kind = Value;
  uintptr_t value = 0;
  std::vector<uint8_t> storage;  // texts, buffers, numbers blocks, out-integers
  uint32_t tag = 0;              // for Numbers: how to print them
};

// Expects a default-constructed Argument. On false, error is set and the Argument may be half
// filled, so the caller must drop it.
bool parseArgument(const std::string& text, Argument* arg, std::string* error) {
  int64_t v = 0;
  // Returns the text after the prefix, or null when the prefix does not match: "buf:16" with
  // "buf:" gives "16". The pointer leads into text and is valid only as long as text is.
  auto rest = [&](const char* prefix) -> const char* {
    const size_t n = std::strlen(prefix);
    return text.compare(0, n, prefix) == 0 ? text.c_str() + n : nullptr;
  };
  if (text == "null") return true;
  if (parseScriptInt(text, &v)) {
    // The cast wraps negative numbers: -1 becomes a slot with all bits set.
    arg->value = static_cast<uintptr_t>(v);
    return true;
  }
  if (text == "cb") {
    arg->value = reinterpret_cast<uintptr_t>(&loggingCallback);
    return true;
  }
  if (const char* t = rest("tag:")) {
    uint32_t tag = 0;
    if (!parseTagText(t, &tag)) {
      *error = "bad tag '" + std::string(t) + "'";
      return false;
    }
    arg->value = tag;
    return true;
  }
  if (text == "last") {
    // The previous call's result, whole (a frame FX_LoadTGF returned, for FX_FreeTGF).
    arg->value = lastResult();
    return true;
  }
  if (const char* n = rest("buf:")) {
    // The size may be 0 to 1048576 bytes; the upper limit keeps a mistyped number from allocating
    // without bound.
    if (!parseScriptInt(n, &v) || v < 0 || v > (1 << 20)) {
      *error = "bad buffer size '" + std::string(n) + "'";
      return false;
    }
    arg->kind = Argument::Buffer;
    arg->storage.assign(static_cast<size_t>(v), 0);
    return true;
  }
  if (const char* h = rest("bytes:")) {
    arg->kind = Argument::Buffer;
    if (!parseHexBytes(h, &arg->storage)) {
      *error = "bad hex bytes '" + std::string(h) + "'";
      return false;
    }
    return true;
  }
  if (const char* o = rest("out:")) {
    if (!parseScriptInt(o, &v)) {
      *error = "bad out value '" + std::string(o) + "'";
      return false;
    }
    arg->kind = Argument::OutInt;
    arg->storage.resize(4);
    // Keeps the low 32 bits, so out:-1 stores four 0xFF bytes and reads back as -1.
    const auto u = static_cast<uint32_t>(v);
    std::memcpy(arg->storage.data(), &u, 4);
    return true;
  }
  if (const char* d = rest("double:")) {
    // A pointer to a double (in/out), printed back after the call.
    char* end = nullptr;
    const double value = std::strtod(d, &end);
    // strtod must consume the whole text. Empty text needs its own test, because end then already
    // points at the terminator and would pass.
    if (*d == 0 || *end != 0) {
      *error = "bad double '" + std::string(d) + "'";
      return false;
    }
    arg->kind = Argument::Double;
    arg->storage.resize(sizeof value);
    std::memcpy(arg->storage.data(), &value, sizeof value);
    return true;
  }
  if (const char* w = rest("window:")) {
    // main, document (the current document's window), then /<id> per child.
    const std::string path = w;
    // A missing slash gives npos, which min turns into the length, so the base is then the whole
    // path.
    const size_t slash = std::min(path.find('/'), path.size());
    const std::string base = path.substr(0, slash);
    OpenDocument* doc = app().current();
    HWND window = base == "main" ? app().frame : base == "document" && doc ? doc->window : nullptr;
    // Each round goes one child level down and stops at the first window not found. For
    // "document/101/5" at is 8 and next 12, giving child 101, then at is 12 and next 14, giving
    // child 5 inside it.
    for (size_t at = slash; window && at < path.size();) {
      const size_t next = std::min(path.find('/', at + 1), path.size());
      if (!parseScriptInt(path.substr(at + 1, next - at - 1), &v)) window = nullptr;
      else
        window = GetDlgItem(window, static_cast<int>(v));
      at = next;
    }
    if (!window) {
      *error = "no window '" + path + "' (main or document, then /<child id>...)";
      return false;
    }
    arg->value = reinterpret_cast<uintptr_t>(window);
    return true;
  }
  if (const char* list = rest("nums:")) {
    // nums:cmper,inci[,more,more]
    arg->kind = Argument::Numbers;
    RecordNumbers numbers;
    std::string s = list;
    int i = 0;
    // Reads at most four numbers. For "3,1" the first comma is at 1, so word 0 is 3 and start
    // becomes 2; the next search ends at the length 3, so word 1 is 1 and the loop breaks.
    for (size_t start = 0; start <= s.size() && i < 4; ++i) {
      const size_t comma = std::min(s.find(',', start), s.size());
      if (!parseScriptInt(s.substr(start, comma - start), &v)) {
        *error = "bad numbers '" + s + "'";
        return false;
      }
      numbers.setWord(i, static_cast<int16_t>(v));
      start = comma + 1;
      if (comma == s.size()) {
        ++i;
        break;
      }
    }
    // Copies the four 16-bit words into the Argument, since numbers is gone when this function
    // returns.
    arg->storage.assign(numbers.bytes, numbers.bytes + 8);
    return true;
  }
  *error = "bad argument '" + text + "'";
  return false;
}

}  // namespace

// A note-entry frame as FX_LoadTGF lays it out (docs/host-abi.md "Music"):
// its header fields, then each entry up to its last note.
void printFrame(const std::string& exportName, uintptr_t returned) {
  if (!returned) {
    scriptOutput().line("result " + exportName + " null");
    return;
  }
  const auto* frame = reinterpret_cast<const uint8_t*>(returned);
  // Builds a signed little-endian word byte by byte, so the address needs no alignment; FF FF
  // gives -1.
  const auto word = [](const uint8_t* p, size_t at) { return static_cast<int16_t>(p[at] | (p[at + 1] << 8)); };
  // The frame stores the entries' address in four bytes in either build; it is widened to pointer
  // size below.
  uint32_t address = 0;
  std::memcpy(&address, frame + kFrameEntriesOffset, 4);
  const int count = word(frame, kFrameCountOffset);
  scriptOutput().line("result " + exportName + " frame staff " + std::to_string(word(frame, 0)) + " measure " +
                      std::to_string(word(frame, 2)) + " layer " + std::to_string(word(frame, 4)) + " entries " +
                      std::to_string(count));
  const auto* entries = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(address));
  for (int i = 0; i < count; ++i) {
    const uint8_t* entry = entries + kFrameEntrySize * static_cast<size_t>(i);
    // The count comes from the export's memory, so it is clamped to 0 to kMaxNotes before it sets
    // how many bytes are dumped.
    const int notes = std::max(0, std::min<int>(word(entry, kEntryNoteCountOffset), kMaxNotes));
    scriptOutput().line("entry " + std::to_string(i) + " " + hexBytes(entry, kEntryNotesOffset + kNoteSize * notes));
  }
}

bool callExport(const std::vector<ScriptToken>& args, std::string* error) {
  if (args.size() < 3) {
    *error = "usage: call <module> <export> <i16|i32|u32|text|frame|void> [arguments]";
    return false;
  }
  const std::string& moduleName = args[0].text;
  const std::string& exportName = args[1].text;
  const std::string& resultType = args[2].text;
  // Only looks the module up: nothing is loaded and no reference is taken.
  HMODULE module = GetModuleHandleA(moduleName.c_str());
  if (!module) {
    *error = "module '" + moduleName + "' is not loaded";
    return false;
  }
  void* fn = reinterpret_cast<void*>(GetProcAddress(module, exportName.c_str()));
  if (!fn) {
    *error = "'" + moduleName + "' has no export '" + exportName + "'";
    return false;
  }
  // Checked before the call, so a mistyped result type does not run the export and its side
  // effects.
  if (resultType != "i16" && resultType != "i32" && resultType != "u32" && resultType != "text" &&
      resultType != "frame" && resultType != "void") {
    *error = "unknown result type '" + resultType + "'";
    return false;
  }
  std::list<Argument> parsed;  // stable addresses for the storage
  std::vector<uintptr_t> slots;
  for (size_t i = 3; i < args.size(); ++i) {
    parsed.emplace_back();
    Argument& a = parsed.back();
    // A quoted token is text whatever it contains, so "5" in quotes passes a string and not the
    // number.
    if (args[i].quoted) {
      a.kind = Argument::Text;
      a.storage.assign(args[i].text.begin(), args[i].text.end());
      a.storage.push_back(0);
    } else if (!parseArgument(args[i].text, &a, error)) {
      return false;
    }
    // The address is taken here, so storage must not be resized from now on. The kind is tested
    // too because buf:0 has empty storage yet still passes its data pointer.
    slots.push_back(a.storage.empty() && a.kind == Argument::Value ? a.value
                                                                   : reinterpret_cast<uintptr_t>(a.storage.data()));
  }

  int32_t delta = 0;
  uint32_t edx = 0;
  const uintptr_t returned = zh_call_checked(fn, slots.data(), static_cast<int>(slots.size()), &delta, &edx);
  // On a stack mismatch the returned value is not used: nothing is printed and "last" keeps the
  // earlier result.
  if (delta != 0) {
    *error = exportName + " with " + std::to_string(slots.size()) + " arguments moved the stack by " +
             std::to_string(delta) + " bytes (wrong argument count or calling convention)";
    return false;
  }

  // Stored whole, before the result type narrows what is printed.
  lastResult() = returned;
  std::string result = "result " + exportName + " ";
  if (resultType == "frame") {
    printFrame(exportName, returned);
  } else if (resultType == "i16") result += std::to_string(static_cast<int16_t>(returned & 0xFFFF));
  else if (resultType == "i32") result += std::to_string(static_cast<int32_t>(returned));
  else if (resultType == "u32") {
    // Holds "0x", eight digits and the terminator, 11 characters in all.
    char hex[12];
    wsprintfA(hex, "0x%08X", static_cast<uint32_t>(returned));
    result += hex;
  } else if (resultType == "text") result += returned ? quoteText(reinterpret_cast<const char*>(returned)) : "null";
  else result += "void";
  if (resultType != "frame") scriptOutput().line(result);

  // Counts every argument from 1, including those that print nothing: after the arguments 5 buf:4
  // the line reads "buffer 2".
  int index = 0;
  for (const Argument& a : parsed) {
    ++index;
    const std::string at = std::to_string(index);
    if (a.kind == Argument::Buffer) {
      scriptOutput().line("buffer " + at + " " + hexBytes(a.storage.data(), a.storage.size()));
    } else if (a.kind == Argument::OutInt) {
      int32_t v;
      std::memcpy(&v, a.storage.data(), 4);
      scriptOutput().line("out " + at + " " + std::to_string(v));
    } else if (a.kind == Argument::Double) {
      double v;
      std::memcpy(&v, a.storage.data(), sizeof v);
      char text[40];
      std::snprintf(text, sizeof text, "%.10g", v);
      scriptOutput().line("double " + at + " " + text);
    } else if (a.kind == Argument::Numbers) {
      RecordNumbers n;
      std::memcpy(n.bytes, a.storage.data(), 8);
      scriptOutput().line("numbers " + at + " " + numbersText(0, n));
    }
  }
  return true;
}

}  // namespace zhost
