#pragma once
// A main window made inside the test program, hidden, in its design state, with every
// message box recorded instead of shown.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "MessageBoxRecorder.h"
#include "app/frmMain.h"

class MainWindowTest : public ::testing::Test {
 protected:
  // Creates the window; readLanguage answers "" unless a test sets it before CreateMain().
  void SetUp() override;
  void TearDown() override;
  void CreateMain();

  frmMain main;
  MessageBoxRecorder boxes;
};

// Handles every pending message of the thread; a WM_QUIT among them is dropped and reported.
bool PumpMessages();

// A press and release of a mouse button (1 left, 2 right, 4 middle) in the middle of a window,
// delivered as the window's own messages.
void ClickWith(HWND target, int mouseButton);

// The texts of a list's rows (column 0), or of one column.
std::vector<std::wstring> Rows(const win::ListView& list, int column = 0);
