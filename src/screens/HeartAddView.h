#pragma once
// The add-heart dialog. For now Show logs that it was asked for; the dialog
// comes with the hearts screens.

class HeartAddView {
public:
    static void Show();
    static inline int shown = 0; // how often Show ran (tests)
};
