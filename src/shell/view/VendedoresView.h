#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace widgets {
class CodeBox;
class Grid;
class PasswordBox;
} // namespace widgets

namespace shell {

class Vendedores;

// The users register: code, name, cash register, password and permissions on the left,
// the list of users on the right.
class VendedoresView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit VendedoresView(Vendedores& model, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Vendedores& model_;
    Bindings<Vendedores> bindings_;
    widgets::CodeBox* txtCodigo_;
    QLabel* lblModo_;
    QLineEdit* txtNome_;
    widgets::CodeBox* txtCaixa_;
    widgets::PasswordBox* txtSenha_;
    QList<QCheckBox*> checks_; // in the order of Vendedores::flags()
    widgets::Grid* grdLst_;
    QList<QStringList> shownRows_;
};

} // namespace shell
