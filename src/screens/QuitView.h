#pragma once
// The quit dialog's flag that the back key was what closed a screen; the
// dialog itself comes with the settings and quit screens.

class QuitView {
public:
    static inline bool IsBack = false;
};
