#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>

class QLineEdit;

namespace stock {

class CadTipoMov;

// The register of movement types: entries on the left, exits on the right.
class CadTipoMovView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit CadTipoMovView(CadTipoMov& model, QWidget* parent = nullptr);

    void gravar();
    void reject() override;

private:
    CadTipoMov& model_;
    QList<QLineEdit*> descEntra_, valorEnt_, descSai_, valorSai_;
};

} // namespace stock
