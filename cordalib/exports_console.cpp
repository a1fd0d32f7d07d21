// The debug console for plug-in developers: created at the first text that
// is written, freed when the library terminates.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "cordalib_exports.h"
#include "core/export_guard.h"
#include "library_state.h"

namespace {

bool consoleCreated = false;

// Runs on the console's own thread: claims the close event only.
BOOL WINAPI consoleControl(DWORD event) { return event == CTRL_CLOSE_EVENT ? TRUE : FALSE; }

void createConsole() {
  if (consoleCreated || !AllocConsole()) return;  // a failed creation is tried again next time
  consoleCreated = true;
  SetConsoleCtrlHandler(consoleControl, TRUE);
  SetConsoleTitleA("Corda Debug Console");
  // Closing the console window would end the host with it: take the close
  // item away where the system lets us.
  if (const HWND console = GetConsoleWindow())
    if (const HMENU menu = GetSystemMenu(console, FALSE)) DeleteMenu(menu, SC_CLOSE, MF_BYCOMMAND);
}

void writeOut(const char* bytes, size_t length) {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!out || out == INVALID_HANDLE_VALUE) return;
  while (length > 0) {
    DWORD written = 0;
    if (!WriteFile(out, bytes, static_cast<DWORD>(length), &written, nullptr) || written == 0) return;
    bytes += written;
    length -= written;
  }
}

}  // namespace

// Writes the text in the OEM code page; the caller's text stays as it is.
CORDA_EXPORT int16_t WINAPI pFTX_printfOutput(const char* text) {
  if (!text) return corda::kNullPointer;
  createConsole();
  const size_t length = std::strlen(text);
  if (length == 0) return 1;
  corda::guarded([] {}, [&] {  // a text without room for its copy is not written
    std::string oem(length, '\0');
    CharToOemBuffA(text, &oem[0], static_cast<DWORD>(length));
    writeOut(oem.data(), length);
  });
  return 1;
}

namespace corda {

void closeDebugConsole() {
  if (!consoleCreated) return;
  SetConsoleCtrlHandler(consoleControl, FALSE);
  FreeConsole();
  consoleCreated = false;
}

}  // namespace corda
