// An in-memory dialog template for tests and benchmarks that open dialogs
// of their own: the caption, then each control by its predefined class.  Win32.
#pragma once

#include <windows.h>

#include <vector>

// The predefined window classes a template names by atom.
constexpr WORD kButtonClass = 0x80, kEditClass = 0x81, kStaticClass = 0x82, kComboClass = 0x85;

class DialogTemplate {
 public:
  // A visible modal-frame dialog of 240 by 150 dialog units with `count` controls.
  DialogTemplate(const char* caption, int count) {
    DLGTEMPLATE t{};
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    t.cdit = static_cast<WORD>(count);
    t.cx = 240;
    t.cy = 150;
    put(&t, sizeof t);
    word(0);  // no menu
    word(0);  // the dialog class
    text(caption);
  }
  void item(WORD atom, const char* caption, int id, DWORD style, short x, short y, short cx, short cy) {
    align();
    DLGITEMTEMPLATE i{};
    i.style = WS_CHILD | WS_VISIBLE | style;
    i.x = x;
    i.y = y;
    i.cx = cx;
    i.cy = cy;
    i.id = static_cast<WORD>(id);
    put(&i, sizeof i);
    word(0xFFFF);
    word(atom);
    text(caption);
    word(0);  // no creation data
  }
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  void put(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  void word(WORD w) { put(&w, sizeof w); }
  void text(const char* s) {
    for (; *s; ++s) word(static_cast<unsigned char>(*s));
    word(0);
  }
  void align() {
    while (bytes_.size() % 4) bytes_.push_back(0);
  }
  std::vector<unsigned char> bytes_;
};
