#pragma once
// Starts the main window on a fake environment as the program does, and closes it again.
#include "FakeEnvironment.h"
#include "app/Unitvesk.h"

#include <memory>

class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    // Creation, FormCreate, show (FormShow, centring, the first resize).
    Tmainvesk* start(bool show = true);
    // Destruction: FormDestroy writes the files.
    void close();

    Tmainvesk* window() const { return m_window.get(); }
    FakeEnvironment env;

    // The texts of the boxes shown so far, in order.
    QStringList boxTexts() const;
    // Puts a list file's text, complemented as the program stores it.
    void putList(int list, const QByteArray& text);
    QByteArray listFileText(int list) const; // decoded
    void putSettingsText(const QByteArray& text);
    QByteArray settingsFileText() const; // decoded

private:
    std::unique_ptr<Tmainvesk> m_window;
};
