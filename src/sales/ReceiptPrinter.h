#pragma once

#include "sales/PrinterOptions.h"
#include "sales/ReceiptLayout.h"
#include "sales/SaleRecord.h"
#include "sales/TextReport.h"
#include "store/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace context {
class CompanyRecord;
class SettingsStore;
} // namespace context
namespace store {
class Database;
}

namespace sales {

// The text receipt of a closed sale, for a dot-matrix or receipt printer: the shop's
// heading, the customer, the payment, the lines in the columns of the workstation's layout
// (Cupom.cfg), the totals and the closing message, as bytes with the control codes of the
// shop's printer model (or as the preview's runs). Also the other bytes such a printer
// takes from the program, the drawer kick. Produces bytes only: PrinterPort sends them.
class ReceiptPrinter {
public:
    static inline const QString notFound =
        QStringLiteral("ImprimeComprovante: Número de identificação não encontrado!");
    static inline const QString noLines =
        QStringLiteral("Não há nenhum movimento referente a este número de identificação!");

    // The shop's settings come from its record (Modelo, Moeda, Casas, Casas2, the heading,
    // ComissaoVendedor) and from this workstation's (PalavraCupom, ValorPago, Destacar, and
    // the printer's code page and paper cut of PrinterOptions).
    ReceiptPrinter(store::Database& db, const context::CompanyRecord* company,
                   const context::SettingsStore& settings, const ReceiptLayout& layout);

    // The receipt of the sale, printed (bytes with control codes) or previewed; `delivery`
    // is the delivery information given at the sale's closing (empty: none). Refused with
    // noLines when the sale has no line. Reads the instalments of a sale on credit.
    store::Outcome<TextReport> receipt(const SaleRecord& sale, bool print,
                                       const QString& delivery = {}) const;
    // The same by the sale's number; refused with notFound when there is no such sale.
    // Throws store::DbError.
    store::Outcome<TextReport> receipt(qint64 numero, bool print, const QString& delivery = {}) const;

    // The counter sale's default drawer pulse: ESC "v" 140 (PrinterOptions has the
    // workstation's own).
    static QByteArray drawerKick() { return PrinterOptions::defaultCounterPulse(); }
    // The delivery information as printed: cut into lines of at most 50 characters, or of
    // the receipt's width when narrower, so that nothing is cut off (each line of the text
    // on its own), 20 lines at most, ending before a line holding "#$*".
    static QStringList deliveryLines(const QString& text, int width = 50);

private:
    store::Database& db_;
    const context::CompanyRecord* company_;
    const context::SettingsStore& settings_;
    ReceiptLayout layout_;
};

} // namespace sales
