// Shows TColorButton in its main settings side by side; Alt or a plain letter clicks by caption.
#include "controls/ColorButton.h"
#include "platform/widgets/Accelerators.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

using B = TColorButton;

QImage sample()
{
    QImage img(32, 32, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(40, 90, 160));
    p.fillRect(QRect(8, 8, 16, 16), QColor(240, 200, 60));
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("TColorButton"));
    window.resize(560, 330);
    auto* said
        = new QLabel(QStringLiteral("Click, Tab and Space, Enter, or Alt and a letter"), &window);
    said->setGeometry(10, 300, 540, 20);

    const TColor windowColour = RGB(220, 212, 166);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    const TPicture picture(sample());

    struct Row {
        const char* caption;
        void (*setUp)(B*, const TPicture&);
    };
    const Row rows[] = {
        { "&Raised", [](B*, const TPicture&) {} },
        { "&Lowered", [](B* b, const TPicture&) { b->setBevelStyle(B::bbLowered); } },
        { "&No bevel", [](B* b, const TPicture&) { b->setBevelStyle(B::bbNone); } },
        { "Bevel &5", [](B* b, const TPicture&) { b->setBevelSize(5); } },
        { "Re&lief up", [](B* b, const TPicture&) { b->setFontStyle(B::fnRaised); } },
        { "Relief &down", [](B* b, const TPicture&) { b->setFontStyle(B::fnLowered); } },
        { "D&isabled", [](B* b, const TPicture&) { b->setEnabled(false); } },
        { "La&tching", [](B* b, const TPicture&) { b->setStyle(b->Style() | B::bsMultiState); } },
        { "&Top left", [](B* b, const TPicture&) { b->setAlignment(B::alTopLeft); } },
        { "&Bottom right", [](B* b, const TPicture&) { b->setAlignment(B::alBottomRight); } },
        { "No &speed key",
            [](B* b, const TPicture&) {
                b->setStyle(b->Style() & ~B::TButtonStyle(B::bsSpeedKey));
            } },
        { "&Spacing 0", [](B* b, const TPicture&) { b->setSpacing(0); } },
        { "&Picture",
            [](B* b, const TPicture& p) {
                b->setStyle(B::TButtonStyle(B::bsShowFocus | B::bsSpeedKey));
                b->setAlignment(B::alMiddleLeft);
                b->setPicture(&p);
            } },
        { "",
            [](B* b, const TPicture& p) {
                b->setStyle(b->Style() | B::bsAutoSize | B::bsStretch);
                b->setPicture(&p);
            } },
        { "Two &words wrapped", [](B*, const TPicture&) {} },
    };
    int i = 0;
    for (const Row& row : rows) {
        auto* b = new TColorButton(&window);
        b->setGeometry(10 + (i % 4) * 135, 10 + (i / 4) * 70, 125, 55);
        b->setFont(font);
        b->setCaption(QString::fromLatin1(row.caption));
        b->setColor(windowColour);
        row.setUp(b, picture);
        b->Loaded();
        QObject::connect(b, &TColorButton::OnClick, said, [b, said] {
            said->setText(
                QStringLiteral("OnClick: \"%1\"%2")
                    .arg(b->Caption(), b->Value() ? QStringLiteral(", down") : QString()));
        });
        ++i;
    }
    installAcceleratorQuery(&window);
    window.show();
    // --save file.png writes a picture of the window instead, for machines without a screen.
    const QStringList args = app.arguments();
    const qsizetype save = args.indexOf(QStringLiteral("--save"));
    if (save > 0 && save + 1 < args.size()) {
        QApplication::processEvents();
        return window.grab().save(args[save + 1]) ? 0 : 1;
    }
    return app.exec();
}
