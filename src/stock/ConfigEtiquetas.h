#pragma once

#include "stock/LabelSheet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace context {
struct AppContext;
}

namespace stock {

// The label sheet of this workstation: the ten numbers of "Etiquetas.ini", a preset to fill
// them from, and whether valid EAN-13 codes are printed as EAN-13. The view draws the A4
// sheet with its label grid from sheet() after every change.
class ConfigEtiquetas {
public:
    static inline const QString caption = QStringLiteral("Configuração de etiquetas");
    static inline const QString note = QStringLiteral(
        "Configurações para etiquetas adesivas em impressoras jato de tinta, laser e matriciais.");
    // The fields of the record, in its order.
    static const std::array<const char*, 10>& fieldNames();

    explicit ConfigEtiquetas(context::AppContext& ctx) : ctx_(ctx) {}

    QStringList presets; // "Configuração do usuário" and the shop sheets
    QString txtConf;
    // TxtQlin, TxtQcol, TxtEspLin, TxtEspCol, TxtPosLin, TxtPosCol, TxtComprimento,
    // TxtAltura, TxtAltLin, TxtGrossura, as typed.
    std::array<QString, 10> fields;
    bool chkEAN13 = false;
    QString focus;
    QString result; // "OK" once written, "CANCELAR"

    // Reads the file; when there is none every field starts empty.
    void load();
    // A preset chosen: its numbers in the fields ("Configuração do usuário" keeps them).
    void changeTxtConf();
    // The usual sheet in every field.
    void btnRestaurar();
    // The sheet as typed, when every field is a whole number that fits the record.
    std::optional<LabelSheet> sheet() const;
    // Writes the file and the EAN-13 choice; false with a message when a field is wrong or
    // the file cannot be written.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    void show(const LabelSheet& sheet);

    context::AppContext& ctx_;
};

} // namespace stock
