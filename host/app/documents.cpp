// Open documents: opening from and saving to document files, new documents,
// the current document, and closing.
#include <windows.h>

#include "host_app.h"

namespace zhost {

// Keeps the open documents and the number of the current one in the single HostApp that app()
// creates on first use. Opening reads and parses a whole file and hands the result to addDocument,
// which new documents pass through too; saving formats the document and replaces the file by way
// of a temporary one. closeDocument destroys the window first, then the entry, and then picks
// another current document.
HostApp& app() {
  static HostApp instance;
  return instance;
}

OpenDocument* HostApp::findDocument(int32_t number) {
  for (auto& d : documents)
    if (d->number == number) return d.get();
  return nullptr;
}

bool readWholeFile(const std::string& file, std::string* text, std::string* error) {
  HANDLE h = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    *error = "cannot open '" + file + "' (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  text->clear();
  char buffer[65536];
  DWORD got = 0;
  // ReadFile reports the end of the file as success with zero bytes, so the loop tests both
  // values, and ok alone tells a failed read from the end. A file of 70000 bytes takes three
  // calls: 65536, 4464 and 0.
  bool ok = true;
  while ((ok = ReadFile(h, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) text->append(buffer, got);
  CloseHandle(h);
  if (!ok) *error = "cannot read '" + file + "'";
  return ok;
}

// The old file stays whole until the new text has been written and flushed. The temporary file
// lies in the same directory, so the move is a rename within one volume.
bool writeFileReplacing(const std::string& file, const std::string& text, std::string* error) {
  const std::string temp = file + ".tmp";
  HANDLE h = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    *error = "cannot create '" + temp + "' (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  DWORD written = 0;
  const bool ok = WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size() &&
                  FlushFileBuffers(h);
  // The handle was opened without sharing, so it must be closed before the file can be moved or
  // deleted.
  CloseHandle(h);
  if (!ok || !MoveFileExA(temp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temp.c_str());
    *error = "cannot write '" + file + "' (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  return true;
}

namespace {

OpenDocument* addDocument(Document doc, const std::string& file) {
  auto d = std::make_unique<OpenDocument>();
  d->number = app().nextDocumentNumber++;
  d->doc = std::move(doc);
  // Built from d->doc, so the move into it has to come first.
  d->history = std::make_unique<EditHistory>(d->doc.records);
  d->file = file;
  OpenDocument* raw = d.get();
  app().documents.push_back(std::move(d));
  // Set here because the activation message sent during window creation cannot find the document
  // yet: its window field is filled in one line later.
  app().currentDocument = raw->number;
  raw->window = createDocumentWindow(raw->doc.path);
  return raw;
}

}  // namespace

OpenDocument* openDocumentFile(const std::string& file, std::string* error) {
  std::string text;
  if (!readWholeFile(file, &text, error)) return nullptr;
  Document doc;
  DocumentError parseError;
  if (!parseDocument(text, &doc, &parseError)) {
    *error = parseError.text();
    return nullptr;
  }
  return addDocument(std::move(doc), file);
}

OpenDocument* newDocument(const std::string& path) {
  Document doc;
  // Uses the number addDocument is about to assign: with 3 as the next number the name ends in
  // "Untitled 3.MUS".
  doc.path = path.empty() ? "C:\\Scores\\Untitled " + std::to_string(app().nextDocumentNumber) + ".MUS" : path;
  return addDocument(std::move(doc), "");
}

bool saveDocument(OpenDocument& document, const std::string& file, std::string* error) {
  if (!writeFileReplacing(file, formatDocument(document.doc), error)) return false;
  document.file = file;
  return true;
}

void activateDocument(OpenDocument& document) {
  SendMessageA(app().mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(document.window), 0);
  app().currentDocument = document.number;
}

bool closeDocument(int32_t number) {
  auto& docs = app().documents;
  for (auto it = docs.begin(); it != docs.end(); ++it) {
    if ((*it)->number != number) continue;
    // Destroyed while still listed, so hooks watching WM_DESTROY see the
    // window among the MDI client's children.
    SendMessageA(app().mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>((*it)->window), 0);
    // Frees the document and invalidates the iterator, so the loop must not go on; the function
    // returns below.
    docs.erase(it);
    // The document of the active MDI child becomes current; if none matches, the last in the list
    // does, and 0 remains when the list is empty.
    app().currentDocument = 0;
    HWND front = reinterpret_cast<HWND>(SendMessageA(app().mdiClient, WM_MDIGETACTIVE, 0, 0));
    for (auto& d : docs)
      if (d->window == front) app().currentDocument = d->number;
    if (app().currentDocument == 0 && !docs.empty()) app().currentDocument = docs.back()->number;
    return true;
  }
  return false;
}

void closeAllDocuments() {
  while (!app().documents.empty()) closeDocument(app().documents.back()->number);
}

}  // namespace zhost
