#pragma once
// Resource numbers shared by corvane.rc and the program.
#define IDI_CORVANE 1
#define IDR_MANIFEST 1
