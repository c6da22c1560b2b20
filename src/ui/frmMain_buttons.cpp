// The pressed, hover and normal pictures of the main window's picture buttons.
#include "app/frmMain.h"

void frmMain::ButtonMouseDown(MainButton, int) {}
void frmMain::ButtonMouseMove(MainButton, int) {}
void frmMain::ButtonMouseUp(MainButton, int) {}
