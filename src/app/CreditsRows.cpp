/*
 * Builds a fixed, ordered list of text rows and interprets none of the codes inside them, so any
 * markup reaches the caller as plain characters.
 */
#include "app/CreditsRows.h"

// Each call returns a list of its own, so a caller can change it without affecting the next call.
// Position matters: counting from 0, row 31 is "&iis", row 32 the empty one and row 33 "Enjoy!",
// so adding or dropping an earlier row, even an empty one, shifts these numbers.
QStringList creditsRows()
{
    // Row 32 is stored empty.
    return {
        QStringLiteral("&iVersion "),
        QStringLiteral("&i1.00"),
        QString(),
        QString(),
        QStringLiteral("&iNote Any Old Thing."),
        QStringLiteral("&s20;*"),
        QStringLiteral("&iPersonal Information."),
        QStringLiteral("&s20;*"),
        QStringLiteral("&iBusiness Appointments."),
        QStringLiteral("&s20;*"),
        QStringLiteral("&iSocial Engagements."),
        QStringLiteral("&s20;*"),
        QStringLiteral("&iHobbies Stuff."),
        QStringLiteral("&s20;*"),
        QStringLiteral("&iAnyThing of Interest Really."),
        QString(),
        QStringLiteral("&iLists are Automatically Saved"),
        QString(),
        QStringLiteral("&iAnd can be Sorted, Searched"),
        QString(),
        QStringLiteral("&iAnd Printed Out if Required."),
        QString(),
        QStringLiteral("&iDoubleClick TitleBar to Fold/UnFold."),
        QString(),
        QStringLiteral("Default password  is   marigold."),
        QString(),
        QStringLiteral("&iCreate a New One in Configure"),
        QString(),
        QStringLiteral("&iAnd Make a Note of it."),
        QString(),
        QStringLiteral("&s20;Scrivlet"),
        QStringLiteral("&iis"),
        QString(),
        QStringLiteral("&c255,0,0;&s20;Enjoy!"),
        QString(),
    };
}
