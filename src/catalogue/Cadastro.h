#pragma once

#include "store/Database.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace context {
struct AppContext;
}
namespace reports {
class ListDocument;
}

namespace catalogue {

// One data field of a register screen.
struct RegisterField {
    enum class Kind {
        Text,   // a line, upper-cased on leaving
        Memo,   // a free text of several lines, kept as typed
        List,   // a list to choose from that also takes typing
        Option, // a yes/no pair of options: "1" or "0"
    };
    RegisterField(QString column_, QString control_, QString caption_, int maxLength_ = 0,
                  Kind kind_ = Kind::Text, QString inputMask_ = {}, QStringList optionText_ = {})
        : column(std::move(column_)), control(std::move(control_)), caption(std::move(caption_)),
          maxLength(maxLength_), kind(kind_), inputMask(std::move(inputMask_)),
          optionText(std::move(optionText_)) {}

    QString column;  // its column in the table
    QString control; // the control's name ("TxtDescricao")
    QString caption; // its label
    int maxLength = 0;
    Kind kind = Kind::Text;
    QString inputMask;      // e.g. "99.999-999;_" for a postal code
    QStringList optionText; // Option: the captions of yes and no
};

// What makes one small register differ from another: its table, key, fields, grid and texts.
struct Register {
    QString title;
    QString table;
    QString key = QStringLiteral("Codigo");
    int keyWidth = 3; // digits of the code; 0: the key is the number Sequencia, given by the database
    QList<RegisterField> fields;
    QStringList gridHeaders;
    QList<int> gridWidths;
    QStringList gridColumns;    // the columns the grid shows, in order
    QString gridOrder;          // ORDER BY of the grid; the key when empty
    QString required;           // the column that must be filled to include
    QString requiredMessage;    // shown when it is not
    bool adminDeletion = false; // deleting asks for the administrator password first
};

// The register cycle shared by every small register: the next code proposed, the code typed
// and looked up (inclusion or alteration mode), the fields upper-cased, the row included,
// altered or deleted, and the grid kept current. Registers with rules of their own derive
// from it and override the hooks.
class Cadastro {
public:
    Cadastro(context::AppContext& ctx, Register description);
    virtual ~Cadastro() = default;

    const Register& description() const { return reg_; }
    QString title;

    QString txtCodigo;         // the code, or the number shown in LblSequencia
    QStringList fields;        // one text per description().fields
    QList<QStringList> lists;  // the entries of List fields (empty for the others)
    QList<QStringList> grdLst; // the rows of the grid
    bool incluirEnabled = false, alterarEnabled = false, excluirEnabled = false; // the commands' states
    QString focus; // control to focus after an event, empty: leave it

    // The field's text by column, and its index.
    QString& field(const QString& column);
    int indexOf(const QString& column) const;

    virtual void load(); // the lists and the grid, then the code
    void enterTxtCodigo();
    bool leaveTxtCodigo(); // false when the code was refused
    // Entering the first data field: the code is checked and looked up.
    void enterData();
    virtual void enterField(int index);
    virtual void leaveField(int index);
    void chooseGrdLst(int row);
    void btnNovo();
    void btnIncluir();
    void btnAlterar();
    void btnExcluir();
    // `BtnListaCod` or F1 in the code: the register's listing, and the entry chosen there.
    void btnListaCod();
    // Whether the register has a listing (the command is off otherwise).
    bool hasListing() const;
    // F1 in a data field: the field's picker (a vehicle's customer), and the entry chosen
    // there put in the field; false when the field has no picker.
    virtual bool pickField(int) { return false; }

    // The code a new entry gets: the last code plus one ("001" for an empty table).
    QString nextCode();
    bool sequenceKey() const { return reg_.keyWidth == 0; }

protected:
    // Hooks for the registers with rules of their own. Each returns false after showing why.
    virtual bool canInclude();
    virtual bool canAlter() { return true; }
    virtual bool canDelete() { return true; }
    // The grid's row for a record.
    virtual QStringList gridRow(const QSqlRecord& row);
    // The entry found by its code was shown.
    virtual void shown() {}
    // A field's own check on leaving it (a tax number, a customer), repeated before writing.
    virtual bool checkField(int) { return true; }
    // The value stored for a field.
    virtual QVariant stored(int index) const;
    // The grid's query (with its parameters).
    virtual QString gridQuery(QVariantList& params) const;
    // The register's listing; nullopt when it has none or it cannot be shown.
    virtual std::optional<reports::ListDocument> listing();
    // Extra columns written on inclusion (e.g. a fixed customer).
    virtual void fixedColumns(store::Database::ColumnValues&) const {}

    void normalise(int index);
    bool readyToWrite();
    // The states by code, and the cities of a state, for the address lists.
    QStringList states();
    QStringList cities(const QString& uf);
    void refreshGrid();
    void clearFields();
    bool showEntry(const QString& code);
    QString quotedTable() const;

    context::AppContext& ctx_;
    Register reg_;
    QStringList gridKeys_; // the key of each grid row
    QString shownCode_;    // the code whose entry the fields hold
};

} // namespace catalogue
