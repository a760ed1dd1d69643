#pragma once

#include "catalogue/PriceUpdate.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace context {
struct AppContext;
}

namespace catalogue {

// The bulk price update screen, in its two modes: raising or lowering prices of one
// product, a group, a subgroup or all products, or putting back the sale prices the last
// update replaced.
class AtualizaPreco {
public:
    enum class Mode { Atualizar, Retornar };

    static inline const QString tipoIndividual = QStringLiteral("Atualização Individual");
    static inline const QString tipoGeral = QStringLiteral("Atualização Geral");
    static inline const QString tipoGrupo = QStringLiteral("Atualização por Grupo");
    static inline const QString tipoSubGrupo = QStringLiteral("Atualização por Sub-Grupo");

    AtualizaPreco(context::AppContext& ctx, Mode mode) : ctx_(ctx), mode_(mode) {}

    Mode mode() const { return mode_; }
    QString caption; // the window title of the mode
    QString label1;  // the line above the fields in undo mode
    QString btnAtualizarCaption;
    bool valuesVisible = true; // TxtMargem, TxtPorcento and the three options

    QStringList cmbTipoAtuItems;
    QString cmbTipoAtu;
    QString txtDescricao; // the product, group or subgroup chosen
    QString txtMargem = QStringLiteral("+");
    QString txtPorcento;
    bool optPorcento = true;
    bool optSomarValor = false;
    bool optValorFixo = false;
    bool chkVenda = true;
    bool chkCompra = false;
    int barraValue = 0;
    int barraMax = 0;
    QString focus;
    QString result; // "OK" once prices changed, "CANCELAR" otherwise

    // Told after each product, so that a view can redraw its progress bar.
    std::function<void()> progressed;

    void load();
    // Sale and cost are exclusive: checking one clears the other.
    void setChkVenda(bool on);
    void setChkCompra(bool on);
    // Leaving the value: the sign must be "+" or "-". False (with the message) otherwise.
    bool txtPorcentoLostFocus();
    // Chooses the scope and runs the update or the undo. True when the screen closes.
    bool btnAtualizar();
    void btnCancelar();

private:
    // The scope of the type chosen, asking for the product, group or subgroup; nullopt when
    // nothing was chosen.
    std::optional<std::pair<PriceUpdate::Scope, QString>> chooseScope();
    std::optional<PriceUpdate::Request> readRequest();

    context::AppContext& ctx_;
    Mode mode_;
    bool changed_ = false;
};

} // namespace catalogue
