#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// The desktop of icons on the main window: 26 icons, each a picture with its caption below,
// selected by a click, opened by a double click, dragged to a new place unless the icons are
// blocked. Positions are in twips (1/1440 inch) as Icones.ini keeps them; a view at 96 dpi
// draws one pixel per 15 twips.
//
// Icones.ini of the workstation folder holds icons 0 to 24, record n+1 for icon n, eight bytes
// each: icon left, icon top, caption left, caption top, little-endian 16-bit signed integers.
// The last icon is not in the file and always starts at its default place.
class Estoque;

class IconDesktop {
public:
    struct Position {
        int iconLeft = 0, iconTop = 0, captionLeft = 0, captionTop = 0;
        bool operator==(const Position&) const = default;
    };
    struct Icon {
        QString caption;
        QString command; // what the main window runs on a double click
        Position position;
        // Drawn disabled when its command cannot run here; a double click still runs it, and
        // the main window says why.
        bool available = true;
    };

    static constexpr int iconCount = 26;
    static constexpr int storedCount = 25; // icons kept in Icones.ini
    static constexpr int recordSize = 8;
    static constexpr int twipsPerPixel = 15;
    // The default layout's measures, which the view also draws with.
    static constexpr int iconSize = 32 * twipsPerPixel;
    static constexpr int captionWidth = 100 * twipsPerPixel;
    static constexpr int cellHeight = 80 * twipsPerPixel;
    static constexpr int margin = 10 * twipsPerPixel;
    static constexpr int rowsPerColumn = 6;

    explicit IconDesktop(context::AppContext& ctx);

    static QString caption(int index);
    static QString command(int index);
    static Position defaultPosition(int index);
    // Icones.ini in the workstation folder.
    QString filePath() const;

    QList<Icon> icons; // index = icon number, always iconCount of them
    int selected = -1;
    bool chkIcones = true;       // the desktop is shown (MostrarIcones)
    bool bloquearIcones = false; // icons cannot be dragged (BloquearIcones)

    // Both start steps of the desktop, in their order.
    void load();
    // MostrarIcones ("1" when never stored) and BloquearIcones.
    void loadSettings();
    // Positions from Icones.ini unless RedefinePosIcones asked for the defaults; either way
    // RedefinePosIcones is "0" afterwards, so the defaults are asked for one start only.
    void loadPositions();
    // Icons 0 to 24 to Icones.ini; false with the reason on failure (also logged).
    bool save(QString* error = nullptr);

    // Positions read from the bytes of an Icones.ini; icons whose record is missing, cut
    // short or implausible keep their default place.
    static QList<Position> readPositions(const QByteArray& bytes);
    QByteArray fileBytes() const;

    // Which icons the logged user can open, as the main window's commands say.
    void followCommands(const Estoque& estoque);

    void select(int index);
    // Selects the icon and gives the command to run; empty for an index out of range.
    QString open(int index);
    // Moves the icon to (left, top) with its caption alongside, kept inside the range the file
    // can hold. False, nothing moved, while the icons are blocked.
    bool moveIcon(int index, int iconLeft, int iconTop);

    // The desktop's labels: block, release, reset to the default places at the next start.
    void lblBloquear();
    void lblLiberar();
    void lblRedefinir();
    // The check box was clicked: chkIcones holds its new state.
    void clickChkIcones();

private:
    context::AppContext& ctx_;
};

} // namespace shell
