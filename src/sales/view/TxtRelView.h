#pragma once

#include "sales/TextPreview.h"

#include <QDialog>

namespace sales {

// The preview of a text listing (a receipt): the lines as the printer would print them, in
// a fixed-pitch font (smaller when the listing is condensed), bold where the printer would
// print bold, scrolled when longer or wider than the window.
class TxtRelView : public QDialog {
    Q_OBJECT
public:
    explicit TxtRelView(const TextPreview& preview, QWidget* parent = nullptr);
};

} // namespace sales
