/*
 * Edits the workstation's label sheet. load() fills the ten text fields from the saved file and
 * the EAN-13 choice from settings. A preset or btnRestaurar() refills the fields, sheet() parses
 * them for drawing, and btnOK() validates them, then writes the file and the setting.
 */
#include "stock/ConfigEtiquetas.h"

#include "context/AppContext.h"
#include "context/Prompter.h"
#include "stock/LabelReport.h"

namespace stock {

// The order matches fields and LabelSheet::values(), so index i names the field to focus on error.
const std::array<const char*, 10>& ConfigEtiquetas::fieldNames() {
    static const std::array<const char*, 10> names{"TxtQlin",   "TxtQcol",   "TxtEspLin",      "TxtEspCol",
                                                   "TxtPosLin", "TxtPosCol", "TxtComprimento", "TxtAltura",
                                                   "TxtAltLin", "TxtGrossura"};
    return names;
}

void ConfigEtiquetas::load() {
    // The user entry heads the list, followed by each preset's name.
    presets = QStringList{LabelSheet::userPreset};
    for (const auto& p : LabelSheet::presets())
        presets << p.name;
    txtConf = LabelSheet::userPreset;
    // Fields are emptied first, so a missing or unreadable file leaves them blank.
    fields = {};
    if (const auto sheet = LabelSheet::read(ctx_.workstation.file(LabelSheet::fileName))) show(*sheet);
    chkEAN13 = ctx_.settings.GetSetting(LabelReport::ean13Setting).trimmed() == QLatin1String("1");
    focus = QString::fromLatin1(fieldNames()[0]);
    result = QStringLiteral("CANCELAR");
}

void ConfigEtiquetas::show(const LabelSheet& sheet) {
    const auto values = sheet.values();
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i] = QString::number(values[i]);
}

void ConfigEtiquetas::changeTxtConf() {
    // A name that matches no preset leaves the fields as they are.
    for (const auto& p : LabelSheet::presets())
        if (p.name == txtConf) show(LabelSheet::fromValues(p.values));
}

void ConfigEtiquetas::btnRestaurar() {
    show(LabelSheet{});
    txtConf = LabelSheet::userPreset;
}

std::optional<LabelSheet> ConfigEtiquetas::sheet() const {
    std::array<int, 10> values{};
    for (size_t i = 0; i < fields.size(); ++i) {
        bool ok = false;
        const int v = fields[i].trimmed().toInt(&ok);
        // Each value must be a whole number from 0 to 32767; any other text gives no sheet.
        if (!ok || v < 0 || v > 32767) return std::nullopt;
        values[i] = v;
    }
    return LabelSheet::fromValues(values);
}

bool ConfigEtiquetas::btnOK() {
    for (size_t i = 0; i < fields.size(); ++i) {
        bool ok = false;
        const int v = fields[i].trimmed().toInt(&ok);
        // The same range as sheet(), and the first two fields (TxtQlin, TxtQcol) may not be 0;
        // focus moves to the first bad field.
        if (!ok || v < 0 || v > 32767 || (i < 2 && v == 0)) {
            ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
            focus = QString::fromLatin1(fieldNames()[i]);
            return false;
        }
    }
    // Every field passed the checks above, so sheet() holds a value here.
    if (!sheet()->write(ctx_.workstation.file(LabelSheet::fileName))) {
        ctx_.prompter.critical(QStringLiteral("Não foi possível gravar o arquivo ") + LabelSheet::fileName);
        return false;
    }
    ctx_.settings.SaveSetting(LabelReport::ean13Setting, chkEAN13 ? QStringLiteral("1") : QStringLiteral("0"));
    result = QStringLiteral("OK");
    return true;
}

} // namespace stock
