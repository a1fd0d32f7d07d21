// The class library the suite's windows are written against: real Win32 and comctl32 windows. Win32.
//
// Events: public std::function members named as the VCL names them (OnClick, OnChange, OnCloseQuery,
//   OnKeyDown, ...), one handler each; an empty one is skipped.  A form's handlers are its methods,
//   <Control><Event>.  A key handler that sets the key to 0 swallows it.
// Setters that fire: CheckBox::SetChecked, RadioButton::SetChecked, RadioGroup::SetItemIndex -> OnClick
//   (when the state changes); Edit/Memo::SetText, SetValue, SetLines -> OnChange; TreeView::SetSelected
//   -> OnChange; ListView::SetSelected/SelectAll/SelectNone/InvertSelection -> OnSelectItem;
//   ListView::SetChecked -> OnItemChecked; Button::Click -> OnClick.
// Setters that fire nothing: ComboBox::SetItemIndex/SetText, ListBox::SetItemIndex,
//   PageControl::SetActivePage, UpDown::SetPosition (an associated edit's text changes and fires its
//   OnChange), MenuItem::SetChecked.  Between BeginUpdate and EndUpdate a list or tree fires nothing
//   but OnDeletion; while a form is being destroyed nothing fires at all.
// Modal: ShowModal disables the thread's other visible windows (the owner with them), centres the form
//   on its owner (dialogs), and runs until ModalResult is set (a Button with ModalResult, Escape on the
//   Cancel button, the close box = mrCancel); then OnCloseQuery may refuse (the dialog stays, with the
//   focus where the handler put it) and OnClose may say CloseAction::None; the windows are enabled
//   again before the form hides.  WM_QUIT ends the loop with mrCancel and is posted again.
// Dialog keys: Form::DialogKey takes Tab, Shift+Tab, arrows (on buttons), Return or Execute (focused
//   button, else the Default one) and Escape (the Cancel button) unless the focused control asks for the
//   key through WM_GETDLGCODE.  The modal loop calls it; for modeless forms the suite's keyboard hook
//   sends the active form (Application::ActiveForm, the form activated last) the dialog-key message
//   CM_DIALOGKEY with the key, which runs DialogKey on the focused control and answers 1 when taken.  Alt+letter: Form::DialogChar presses the control whose caption has
//   "&letter" (button click, check toggle, radio check, tab choice).
// Ownership: a control is owned by the control it was added to (Add<T>(...)) and its window is a child
//   of that control's window; a form is owned by whoever made it, its window by the owner HWND given.
//   List items and tree nodes own their ItemData: freed after OnDeletion, when the item goes.
// Names: every window carries its member name in the property kNameProperty ("ZeltoUiName").
// No exception leaves a window procedure: handlers run inside try/catch (Application::OnException
//   gets the report) and the thunk falls back to the window's default processing.
#pragma once

#include "application.h"
#include "bevel_static_text.h"
#include "button.h"
#include "cell_editor.h"
#include "check_box.h"
#include "color_dialog.h"
#include "combo_box.h"
#include "control.h"
#include "edit.h"
#include "font.h"
#include "font_dialog.h"
#include "form.h"
#include "group_box.h"
#include "hint_window.h"
#include "image_list.h"
#include "list_box.h"
#include "list_view.h"
#include "memo.h"
#include "menu.h"
#include "page_control.h"
#include "radio_button.h"
#include "radio_group.h"
#include "static_text.h"
#include "tree_view.h"
#include "up_down.h"
