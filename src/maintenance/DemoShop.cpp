/*
 * Builds a sample shop in a new database. DemoShop::create opens the database under a temporary
 * name for SQLite, prepares it for first use, optionally imports postal codes, and then runs
 * Builder. Builder writes, in this order, the company, users, registers, suppliers, customers and
 * products, then hands the catalogue to DemoYear, the cheques and DemoLedger. One DemoRandom,
 * seeded from the options, feeds every draw, so the order of calls decides which values each step
 * gets. Each step relies on state left by the earlier ones: home_, sellers, subgroupCodes_ and
 * supplierGroups_. RowWriter fills every column a step leaves out.
 */
#include "maintenance/DemoShop.h"

#include "catalogue/Clientes.h"
#include "catalogue/ProductPricing.h"
#include "context/AdminPassword.h"
#include "context/AppContext.h"
#include "context/DatabaseUpgrade.h"
#include "context/HeadlessNavigator.h"
#include "context/PasswordHash.h"
#include "context/Session.h"
#include "maintenance/DemoCatalogue.h"
#include "maintenance/DemoCheques.h"
#include "maintenance/DemoLedger.h"
#include "maintenance/DemoNames.h"
#include "maintenance/DemoYear.h"
#include "maintenance/ImportaCEP.h"
#include "stock/SalesSlots.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"
#include "store/Schema.h"
#include "store/SchemaUpgrade.h"
#include "store/ShownPath.h"
#include "store/TaxNumbers.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <unistd.h>

namespace maintenance {

namespace {

// Inserts rows into one table: every column the caller leaves out gets the empty value of
// its kind (empty text, 0), as the registers' screens store them; automatic numbers are
// left to the database.
class RowWriter {
public:
    // Reads the table's column definitions from Schema::finalTables and skips autonumber columns.
    // Each remaining column gets a default: empty text for Text and Memo columns, 0 for every
    // other kind. index_ maps a column name to its position in defaults_.
    RowWriter(store::Database& db, const QString& table) : db_(db), table_(table) {
        for (const store::SchemaTable& t : store::Schema::finalTables()) {
            if (t.name != table) continue;
            for (const QString& definition : t.columns) {
                const store::JetColumn column = store::Dialect::parseColumn(definition);
                if (column.kind == store::JetColumn::Kind::AutoNumber) continue;
                // The index is taken before the append, so it equals the position the pair is
                // about to occupy.
                index_.insert(column.name, int(defaults_.size()));
                const bool text = column.kind == store::JetColumn::Kind::Text ||
                                  column.kind == store::JetColumn::Kind::Memo;
                defaults_.append({column.name, text ? QVariant(QStringLiteral("")) : QVariant(0)});
            }
        }
        // Also thrown when every column of the table is an autonumber, since defaults_ then stays
        // empty too.
        if (defaults_.isEmpty()) throw store::DbError(QStringLiteral("Tabela desconhecida: ") + table);
    }

    // Starts from a copy of the defaults and overwrites the named columns. An unknown key throws
    // before anything is written, so a misspelt column fails loudly instead of being dropped.
    // Names match exactly, because QHash lookups are case-sensitive.
    void insert(const QVariantMap& values) {
        store::Database::ColumnValues row = defaults_;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const auto found = index_.constFind(it.key());
            if (found == index_.cend())
                throw store::DbError(QStringLiteral("Coluna desconhecida: ") + it.key());
            // Keeps the column's place in the row and replaces only its value.
            row[*found].second = it.value();
        }
        // The row always carries every non-autonumber column, in schema order.
        db_.insert(table_, row);
    }

private:
    store::Database& db_;
    QString table_;
    store::Database::ColumnValues defaults_;
    QHash<QString, int> index_;
};

// "JOÃO" -> "joao", for e-mail addresses.
QString ascii(const QString& text) {
    // NFD splits an accented letter into its base letter and a combining mark. The mark is above
    // 127 and is dropped. Example: "JOÃO" becomes J, O, A, combining tilde, O, and the result is
    // "joao". Spaces, hyphens and other punctuation are dropped, dots are kept, and empty text
    // gives empty text.
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.unicode() < 128 && (c.isLetterOrNumber() || c == u'.')) out += c.toLower();
    return out;
}

// Where a customer, a supplier or the shop is.
struct Place {
    QString cidade;
    QString uf;
    QString codIbge;
    QString cep; // the city's own postal code when the CEP table gives one
};

// One generated address in the shape of the registers' columns. fone already carries the area code
// in parentheses.
struct Address {
    QString endereco, numero, bairro, cidade, uf, cep, codMun, fone;
};

// The whole creation: the generator's connection with its own context, the random source
// and the catalogue as it is built.
class Builder {
public:
    // handOver_ is the working date, or today when none is given. The simulated year runs from
    // twelve months before it to the day before it. first_ and last_ are computed from handOver_,
    // which works only because handOver_ is declared before them in the member list.
    Builder(context::AppContext& ctx, const DemoShop::Options& options, const DemoShop::Progress& progress)
        : ctx_(ctx), db_(ctx.db()), options_(options), progress_(progress),
          size_(DemoShop::size(options.scale)), random_(options.seed),
          handOver_(options.workingDate.isValid() ? options.workingDate : QDate::currentDate()),
          first_(handOver_.addMonths(-12)), last_(handOver_.addDays(-1)) {}

    DemoShop::Summary build() {
        say(QStringLiteral("Cadastrando a empresa e os usuários..."));
        // Must run before company(), which places the shop at home_.
        readPlaces();
        {
            // The company, users and small registers go in together as one transaction.
            store::Transaction transaction(db_);
            company();
            users();
            registers();
            transaction.commit();
        }
        say(QStringLiteral("Cadastrando fornecedores e clientes..."));
        suppliers();
        customers();
        say(QStringLiteral("Cadastrando produtos..."));
        products();
        // DemoYear works on catalogue_, which is filled by the steps above, and continues the same
        // random stream.
        DemoYear year(ctx_, catalogue_, random_, progress_);
        const DemoYear::Counts counts = year.run(first_, last_, handOver_, size_.lines);
        summary_.entries = counts.entries;
        summary_.sales = counts.sales;
        summary_.lines = counts.lines;
        say(QStringLiteral("Cadastrando cheques..."));
        // The cheques and the ledger come after the year. Moving any of these calls changes every
        // draw that follows it, and so changes the shop a given seed produces.
        writeDemoCheques(db_, random_, handOver_);
        DemoLedger::write(ctx_, catalogue_, random_, handOver_);
        return summary_;
    }

private:
    void say(const QString& text) {
        // The progress callback is optional; without one, messages are dropped.
        if (progress_) progress_(text);
    }

    // One transaction per 5,000 rows, so that large registers are not one huge transaction.
    template <typename Fill> void inBatches(int count, Fill fill) {
        // Example: a count of 12,000 gives transactions over rows 0–4999, 5000–9999 and
        // 10000–11999. A count of 0 opens no transaction.
        for (int from = 0; from < count; from += 5000) {
            store::Transaction transaction(db_);
            for (int i = from; i < std::min(count, from + 5000); ++i)
                fill(i);
            transaction.commit();
        }
    }

    // Fills places_ from the CEP table, or from DemoNames::cities() when the table gives none. It
    // then chooses the shop's city, home_, and lists the other cities of the same state in
    // homeState_.
    void readPlaces() {
        // The cities of the postal-code import when there are any, else our own list.
        for (const QSqlRecord& row :
             db_.select(QStringLiteral("SELECT UF, Cidade, CEP, CodIBGE FROM CEP ORDER BY UF, Cidade"))) {
            const QString uf = row.value(0).toString().trimmed();
            // Rows whose state has no known postal range are skipped, so every place kept has a
            // range cepOf can fall back on.
            if (DemoNames::cepRange(uf).first == 0) continue;
            places_.push_back(Place{row.value(1).toString().trimmed(), uf, row.value(3).toString().trimmed(),
                                    row.value(2).toString().trimmed()});
        }
        // Tells cepOf whether the per-city ranges of DemoNames apply. Those ranges belong to the
        // built-in list only.
        builtInPlaces_ = places_.empty();
        if (builtInPlaces_)
            for (const DemoNames::City& city : DemoNames::cities())
                places_.push_back(Place{city.nome, city.uf, city.codIbge, {}});
        // The shop is in one of the larger states' cities.
        static const QStringList busy = {QStringLiteral("SP"), QStringLiteral("MG"), QStringLiteral("PR"),
                                         QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("RJ"),
                                         QStringLiteral("BA"), QStringLiteral("GO")};
        // The state is drawn first, and then one of its cities.
        const QString uf = random_.pick(busy);
        std::vector<int> candidates;
        for (int i = 0; i < int(places_.size()); ++i)
            if (places_[std::size_t(i)].uf == uf) candidates.push_back(i);
        // When the drawn state has no city in places_, for example when the import covered other
        // states only, any city will do.
        home_ = candidates.empty() ? random_.below(int(places_.size())) : random_.pick(candidates);
        for (int i = 0; i < int(places_.size()); ++i)
            if (places_[std::size_t(i)].uf == places_[std::size_t(home_)].uf && i != home_)
                homeState_.push_back(i);
    }

    // A customer lives mostly in the shop's city; suppliers come from anywhere.
    const Place& placeNear(double sameCity, double sameState) {
        const double u = random_.unit();
        if (u < sameCity) return places_[std::size_t(home_)];
        if (u < sameCity + sameState && !homeState_.empty())
            return places_[std::size_t(random_.pick(homeState_))];
        return places_[std::size_t(random_.below(int(places_.size())))];
    }

    // Returns a postal code in one of three ways. A place with an 8-digit CEP of its own yields
    // exactly that code, with no draw. Otherwise the prefix comes from the built-in city range, or
    // from a state prefix fixed per place. A random three-digit suffix, 0–999, follows.
    QString cepOf(const Place& place) {
        if (!place.cep.isEmpty()) {
            const QString digits = store::TaxNumbers::digits(place.cep);
            // Example: "01310-100" gives digits "01310100", and so cep(1310, 100).
            if (digits.size() == 8) return DemoNumbers::cep(digits.left(5).toInt(), digits.mid(5).toInt());
        }
        int first = 0, last = 0;
        if (builtInPlaces_) {
            // When several entries match the city, the last match wins.
            for (const DemoNames::City& city : DemoNames::cities())
                if (city.nome == place.cidade && city.uf == place.uf)
                    first = city.cepFirst, last = city.cepLast;
        }
        if (first == 0) {
            // A city without its own range gets one postal prefix of its state, kept for all
            // its addresses.
            auto prefix = cityPrefixes_.find(&place);
            if (prefix == cityPrefixes_.end()) {
                const auto [low, high] = DemoNames::cepRange(place.uf);
                // The prefix is drawn once per place, so all addresses of one city share it.
                prefix = cityPrefixes_.emplace(&place, random_.between(low, high)).first;
            }
            first = last = prefix->second;
        }
        return DemoNumbers::cep(random_.between(first, last), random_.below(1000));
    }

    QString phone(const QString& uf, bool mobile) {
        // States without a known area code get 11.
        const QString ddd = DemoNames::ddd(uf).isEmpty() ? QStringLiteral("11") : DemoNames::ddd(uf);
        // Draws in braced lists happen in order, whatever the compiler: the same seed, the
        // same shop.
        const QStringList d = mobile ? QStringList{QStringLiteral("9") + random_.digits(4), random_.digits(4)}
                                     : QStringList{QString::number(random_.between(2, 3)) + random_.digits(3),
                                                   random_.digits(4)};
        // Example shape: "(DDD) 9dddd-dddd". company() later strips everything up to the space.
        return QStringLiteral("(%1) %2-%3").arg(ddd, d[0], d[1]);
    }

    Address address(double sameCity, double sameState, bool mobile) {
        const Place& place = placeNear(sameCity, sameState);
        // Braced initialisation evaluates left to right, so the draws happen in field order:
        // street, number (10–2999), neighbourhood, then cepOf and phone.
        return Address{random_.pick(DemoNames::streets()),
                       QString::number(random_.between(10, 2999)),
                       random_.pick(DemoNames::neighbourhoods()),
                       place.cidade,
                       place.uf,
                       cepOf(place),
                       place.codIbge,
                       phone(place.uf, mobile)};
    }

    // One surname drawn from DemoNames::surnames().
    QString surname() { return random_.pick(DemoNames::surnames()); }

    // "MARIA APARECIDA DOS SANTOS"
    QString personName(bool female) {
        // The parts are a given name, a second given name 30% of the time, and a middle surname
        // 50% of the time. Last comes the final surname, with its particle 40% of the time when it
        // has one. Example: "MARIA" and "SANTOS" can give "MARIA DOS SANTOS".
        QString name = random_.pick(female ? DemoNames::femaleNames() : DemoNames::maleNames());
        if (random_.chance(0.3))
            name += u' ' + random_.pick(female ? DemoNames::femaleNames() : DemoNames::maleNames());
        if (random_.chance(0.5)) name += u' ' + surname();
        const QString last = surname();
        static const QHash<QString, QString> particles = {
            {QStringLiteral("SILVA"), QStringLiteral("DA")},
            {QStringLiteral("COSTA"), QStringLiteral("DA")},
            {QStringLiteral("ROCHA"), QStringLiteral("DA")},
            {QStringLiteral("CUNHA"), QStringLiteral("DA")},
            {QStringLiteral("SANTOS"), QStringLiteral("DOS")},
            {QStringLiteral("REIS"), QStringLiteral("DOS")},
            {QStringLiteral("SOUZA"), QStringLiteral("DE")},
            {QStringLiteral("OLIVEIRA"), QStringLiteral("DE")},
            {QStringLiteral("ALMEIDA"), QStringLiteral("DE")},
            {QStringLiteral("ASSIS"), QStringLiteral("DE")},
            {QStringLiteral("FREITAS"), QStringLiteral("DE")},
            {QStringLiteral("ANDRADE"), QStringLiteral("DE")},
        };
        // Because of the short circuit, the 0.4 draw is taken only for surnames that have a
        // particle, which changes how many draws follow.
        if (particles.contains(last) && random_.chance(0.4)) name += u' ' + particles.value(last);
        return name + u' ' + last;
    }

    // For a company: "contato@", the first two words of its name and ".com.br". A one-word name
    // gets an empty second part. For a person: first word, a dot, last word, then 40% of the time
    // a number 1–99, and a provider.
    QString email(const QString& name, bool company) {
        const QStringList parts = name.split(u' ', Qt::SkipEmptyParts);
        if (company)
            return QStringLiteral("contato@") + ascii(parts.value(0)) + ascii(parts.value(1)) +
                   QStringLiteral(".com.br");
        static const QStringList providers = {
            QStringLiteral("gmail.com"),  QStringLiteral("hotmail.com"), QStringLiteral("yahoo.com.br"),
            QStringLiteral("uol.com.br"), QStringLiteral("outlook.com"), QStringLiteral("terra.com.br"),
            QStringLiteral("bol.com.br"),
        };
        // Example: "MARIA DOS SANTOS" gives "maria.santos" before the optional number and the
        // provider.
        QString user = ascii(parts.value(0)) + u'.' + ascii(parts.value(parts.size() - 1));
        if (random_.chance(0.4)) user += QString::number(random_.between(1, 99));
        return user + u'@' + random_.pick(providers);
    }

    QString stateRegistration() {
        // Four groups of three random digits joined by dots, in the form ddd.ddd.ddd.ddd.
        return QStringList{random_.digits(3), random_.digits(3), random_.digits(3), random_.digits(3)}.join(
            u'.');
    }

    // Names the firm after two different surnames and places it in the home city. It writes the
    // company record with the fixed settings the rest of the generator and the program read, such
    // as the price tier names and the reference table names. The scale and seed are kept in
    // Observacao.
    void company() {
        const Place& home = places_[std::size_t(home_)];
        const QString owner1 = surname();
        QString owner2 = surname();
        // Redrawn until the second surname differs from the first.
        while (owner2 == owner1)
            owner2 = surname();
        const QString fantasia = QStringLiteral("CASA ") + owner1 + QStringLiteral(" FERRAGENS");
        const QString ddd = DemoNames::ddd(home.uf);
        // Drawn before the record is built, so the phone takes its draws ahead of those in the
        // list below.
        const QString fone = phone(home.uf, false);
        // The list is evaluated in order, so the street, number, cepOf, cnpj, state registration
        // and InscMuni draw in that sequence.
        ctx_.company->update({
            {QStringLiteral("Nome"),
             owner1 + QStringLiteral(" & ") + owner2 + QStringLiteral(" MATERIAIS DE CONSTRUÇÃO LTDA")},
            {QStringLiteral("NomeFantasia"), fantasia},
            {QStringLiteral("Endereco"),
             QStringList{random_.pick(DemoNames::streets()), QString::number(random_.between(100, 2500))}
                 .join(QStringLiteral(", "))},
            {QStringLiteral("Cidade"), home.cidade},
            {QStringLiteral("UF"), home.uf},
            {QStringLiteral("CEP"), cepOf(home)},
            {QStringLiteral("DDD"), ddd},
            {QStringLiteral("Telefone"), fone.mid(fone.indexOf(u' ') + 1)},
            {QStringLiteral("Email"),
             QStringLiteral("contato@") + ascii(owner1) + QStringLiteral("ferragens.com.br")},
            {QStringLiteral("CGC"), DemoNumbers::cnpj(random_)},
            {QStringLiteral("CadEst"), stateRegistration()},
            {QStringLiteral("InscMuni"), random_.digits(8)},
            {QStringLiteral("DataInicial"), store::DateToDb(first_)},
            {QStringLiteral("UltMes"), store::DateToDb(first_).left(6)},
            {QStringLiteral("LotePro"), 1},
            {QStringLiteral("TipoCod"), QStringLiteral("Numérico")},
            {QStringLiteral("Casas"), 2},
            {QStringLiteral("Casas2"), 2},
            {QStringLiteral("Moeda"), QStringLiteral("R$")},
            {QStringLiteral("NomePv1"), QStringLiteral("NORMAL")},
            {QStringLiteral("NomePv2"), QStringLiteral("ATACADO")},
            {QStringLiteral("NomePv3"), QStringLiteral("A PRAZO")},
            {QStringLiteral("NomePv4"), QStringLiteral("ESPECIAL")},
            {QStringLiteral("Ref"), 1},
            {QStringLiteral("NomeRef1"), QStringLiteral("COR")},
            {QStringLiteral("NomeRef2"), QStringLiteral("TAMANHO")},
            {QStringLiteral("CodCliNum"), 1},
            {QStringLiteral("CodForNum"), 1},
            {QStringLiteral("FluxoCaixa"), 0},
            {QStringLiteral("QuantIni"), 1},
            {QStringLiteral("Observacao"), QStringLiteral("Loja de demonstração (escala %1, semente %2).")
                                               .arg(DemoShop::scaleName(options_.scale))
                                               .arg(options_.seed)},
        });
    }

    // Writes one Vendedores row for each of the four roles, with codes counted from 1 at width 4.
    // Each row gets a random six-character password, stored hashed, and permission columns set
    // from the role. The plain password goes to the summary so it can be shown. The administrator
    // appears in the summary only, with code 0000 and an empty password that create() may fill in.
    void users() {
        struct Role {
            const char* papel;
            const char* caixa;
            bool super;
            QStringList permissions; // empty with super: every permission but the checkout front
            double comissao;
        };
        const QStringList sellerPermissions = {QStringLiteral("Balcao"),       QStringLiteral("Orcamento"),
                                               QStringLiteral("Clientes"),     QStringLiteral("Relatorios"),
                                               QStringLiteral("Troca"),        QStringLiteral("Consignacoes"),
                                               QStringLiteral("SaidasEstoque")};
        const Role roles[] = {
            {"Gerente", "001", true, {}, 0},
            {"Vendedor", "001", false, sellerPermissions, 2.0},
            {"Vendedor", "001", false, sellerPermissions, 2.5},
            {"Operador de caixa", "002", false, {QStringLiteral("FrenteCaixa")}, 0},
        };
        RowWriter writer(db_, QStringLiteral("Vendedores"));
        // The alphabet leaves out I, O, 0 and 1.
        const QString letters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
        summary_.users << DemoShop::User{QStringLiteral("0000"), QStringLiteral("ADMINISTRADOR"), QString(),
                                         QStringLiteral("Administrador")};
        int n = 0;
        for (const Role& role : roles) {
            const QString codigo = store::FormatCode(++n, 4);
            const bool female = random_.chance(0.5);
            const QStringList name = personName(female).split(u' ');
            // Only the first and last words of the generated name are kept, cut to 35 characters.
            const QString nome = (name.front() + u' ' + name.back()).left(35);
            QString senha;
            for (int i = 0; i < 6; ++i)
                senha += letters[random_.below(int(letters.size()))];
            QVariantMap row{{QStringLiteral("Codigo"), codigo},
                            {QStringLiteral("Nome"), nome},
                            {QStringLiteral("Senha"), context::PasswordHash::hash(senha)},
                            {QStringLiteral("Caixa"), QString::fromLatin1(role.caixa)},
                            {QStringLiteral("SuperUsuario"), role.super ? 1 : 0},
                            {QStringLiteral("Comissao"), role.comissao}};
            for (const QString& permission : context::Session::permissionColumns()) {
                // A superuser gets every permission column except FrenteCaixa. The other roles get
                // exactly the ones listed for them.
                const bool granted = role.super ? permission != QLatin1String("FrenteCaixa")
                                                : role.permissions.contains(permission);
                row.insert(permission, granted ? 1 : 0);
            }
            writer.insert(row);
            QString papel = QString::fromUtf8(role.papel);
            if (female && papel == QLatin1String("Vendedor")) papel = QStringLiteral("Vendedora");
            if (female && papel == QLatin1String("Operador de caixa"))
                papel = QStringLiteral("Operadora de caixa");
            summary_.users << DemoShop::User{codigo, nome, senha, papel};
            // The manager becomes the buyer. The two sellers and the cashier become sellers, in
            // that order, which is why customers() takes the first two to get the sellers.
            if (role.super)
                catalogue_.buyer = codigo;
            else if (role.permissions.contains(QStringLiteral("Balcao")) ||
                     role.permissions.contains(QStringLiteral("FrenteCaixa")))
                catalogue_.sellers << codigo;
        }
    }

    // Numbers each simple register from 1 in DemoNames order. It then writes groups and subgroups,
    // with subgroup codes counted across all groups, so each is unique overall. Each subgroup is
    // recorded in subgroupCodes_ with its group code, its DemoNames shape and its group index. The
    // services and kits groups are added last, outside that index range.
    void registers() {
        const auto fill = [&](const QString& table, const QStringList& descriptions, int width) {
            RowWriter writer(db_, table);
            int n = 0;
            for (const QString& descricao : descriptions)
                writer.insert({{QStringLiteral("Codigo"), store::FormatCode(++n, width)},
                               {QStringLiteral("Descricao"), descricao}});
        };
        fill(QStringLiteral("Unidades"), DemoNames::units(), 3);
        fill(QStringLiteral("Locais"), DemoNames::places(), 4);
        fill(QStringLiteral("FormaPgto"), DemoNames::paymentForms(), 3);
        fill(QStringLiteral("Ref1"), DemoNames::colours(), 3);
        fill(QStringLiteral("Ref2"), DemoNames::sizes(), 3);
        // Copied in register order, so position i matches payment form code i + 1.
        catalogue_.paymentForms = DemoNames::paymentForms();

        RowWriter groups(db_, QStringLiteral("Grupos"));
        RowWriter subgroups(db_, QStringLiteral("SubGrupos"));
        int g = 0, s = 0;
        const auto addGroup = [&](const QString& nome) {
            const QString code = store::FormatCode(++g, 3);
            groups.insert({{QStringLiteral("Codigo"), code}, {QStringLiteral("Descricao"), nome}});
            return code;
        };
        const auto addSubgroup = [&](const QString& group, const QString& nome) {
            const QString code = store::FormatCode(++s, 3);
            subgroups.insert({{QStringLiteral("Codigo"), code},
                              {QStringLiteral("Grupo"), group},
                              {QStringLiteral("Descricao"), nome}});
            return code;
        };
        for (const DemoNames::Group& group : DemoNames::groups()) {
            const QString code = addGroup(group.nome);
            for (const DemoNames::Subgroup& subgroup : group.subgroups)
                subgroupCodes_.push_back({code, addSubgroup(code, subgroup.nome), &subgroup, g - 1});
        }
        servicesGroup_ = addGroup(QStringLiteral("SERVIÇOS"));
        servicesSubgroup_ = addSubgroup(servicesGroup_, QStringLiteral("SERVIÇOS GERAIS"));
        kitsGroup_ = addGroup(QStringLiteral("KITS E COMBOS"));
        kitsSubgroup_ = addSubgroup(kitsGroup_, QStringLiteral("KITS DA LOJA"));
    }

    // Writes size_.suppliers suppliers in batches. It records in supplierGroups_ which suppliers
    // serve each product group, and in catalogue_.suppliers each supplier's code and name. Names
    // are made unique by redrawing.
    void suppliers() {
        RowWriter writer(db_, QStringLiteral("Fornecedores"));
        const int groupCount = int(DemoNames::groups().size());
        QSet<QString> names;
        // One list of supplier indexes per DemoNames group.
        supplierGroups_.assign(std::size_t(groupCount), {});
        static const QStringList evaluations = {QStringLiteral("ENTREGA NO PRAZO, BOM ATENDIMENTO."),
                                                QStringLiteral("PREÇOS BONS, ENTREGA ÀS VEZES ATRASA."),
                                                QStringLiteral("ATENDE BEM PEDIDOS PEQUENOS."),
                                                QStringLiteral("EXIGE PEDIDO MÍNIMO."), QString()};
        inBatches(size_.suppliers, [&](int i) {
            // Every group has a supplier; the others serve one or two groups.
            const int group = i < groupCount ? i : random_.below(groupCount);
            supplierGroups_[std::size_t(group)].push_back(i);
            if (i >= groupCount && random_.chance(0.3)) {
                const int other = random_.below(groupCount);
                if (other != group) supplierGroups_[std::size_t(other)].push_back(i);
            }
            QString nome;
            do {
                QStringList parts;
                if (random_.chance(0.4)) {
                    parts << random_.pick(DemoNames::brands()) << QStringLiteral("INDÚSTRIA E COMÉRCIO");
                } else {
                    parts << random_.pick(DemoNames::supplierKinds()) << surname();
                    if (random_.chance(0.3)) parts << surname();
                }
                parts << random_.pick(DemoNames::companyEndings());
                nome = parts.join(u' ');
            } while (names.contains(nome));
            names.insert(nome);
            const QString codigo = store::FormatCode(i + 1, 6);
            // Suppliers are in the home city 15% of the time and elsewhere in the home state 25%
            // of the time; the rest come from anywhere.
            const Address a = address(0.15, 0.25, false);
            writer.insert({
                {QStringLiteral("Codigo"), codigo},
                {QStringLiteral("Nome"), nome},
                {QStringLiteral("Endereco"), a.endereco},
                {QStringLiteral("Numero"), a.numero},
                {QStringLiteral("Bairro"), a.bairro},
                {QStringLiteral("Cidade"), a.cidade},
                {QStringLiteral("UF"), a.uf},
                {QStringLiteral("CEP"), a.cep},
                {QStringLiteral("CodMun"), a.codMun},
                {QStringLiteral("CodPais"), QStringLiteral("1058")},
                {QStringLiteral("NomePais"), QStringLiteral("BRASIL")},
                {QStringLiteral("CGC"), DemoNumbers::cnpj(random_)},
                {QStringLiteral("Insc"), stateRegistration()},
                {QStringLiteral("Fone"), a.fone},
                {QStringLiteral("Contato"), personName(random_.chance(0.5))},
                {QStringLiteral("Email"), email(nome, true)},
                {QStringLiteral("URL"),
                 QStringLiteral("www.") + ascii(nome.section(u' ', 0, 1)) + QStringLiteral(".com.br")},
                {QStringLiteral("Avaliacao"), random_.pick(evaluations)},
            });
            catalogue_.suppliers.push_back(DemoParty{codigo, nome, true, random_.between(1, 4),
                                                     random_.between(1, 6), random_.between(1000, 90000)});
        });
        summary_.suppliers = size_.suppliers;
    }

    // Writes size_.customers customers in batches. 15% are companies, with a contact person; the
    // rest are people with sex and birth date. Each is also added to catalogue_.customers with its
    // discount.
    void customers() {
        RowWriter writer(db_, QStringLiteral("Clientes"));
        inBatches(size_.customers, [&](int i) {
            const bool company = random_.chance(0.15);
            const bool female = random_.chance(0.5);
            QString nome;
            QString contato;
            if (company) {
                nome = QStringList{random_.pick(DemoNames::customerKinds()), surname(),
                                   random_.pick(DemoNames::companyEndings())}
                           .join(u' ');
                contato = personName(female);
            } else {
                nome = personName(female);
            }
            const QString codigo = store::FormatCode(i + 1, 6);
            // Customers are in the home city 65% of the time and elsewhere in the home state 25%
            // of the time. People get a mobile phone, companies a landline.
            const Address a = address(0.65, 0.25, !company);
            // Between 18 and 80 years of 365 days before the start of the year.
            const QDate born = first_.addDays(-random_.between(18 * 365, 80 * 365));
            QVariantMap row{
                {QStringLiteral("Codigo"), codigo},
                {QStringLiteral("Pessoa"), catalogue::Clientes::pessoaText(!company)},
                {QStringLiteral("Nome"), nome.left(70)},
                {QStringLiteral("Sexo"), company  ? QString()
                                         : female ? QStringLiteral("F")
                                                  : QStringLiteral("M")},
                {QStringLiteral("Endereco"), a.endereco},
                {QStringLiteral("Numero"), a.numero},
                {QStringLiteral("Complemento"),
                 random_.chance(0.2) ? QStringLiteral("APTO %1").arg(random_.between(11, 154)) : QString()},
                {QStringLiteral("Bairro"), a.bairro},
                {QStringLiteral("Cidade"), a.cidade},
                {QStringLiteral("UF"), a.uf},
                {QStringLiteral("CEP"), a.cep},
                {QStringLiteral("CodMun"), a.codMun},
                {QStringLiteral("CodPais"), QStringLiteral("1058")},
                {QStringLiteral("NomePais"), QStringLiteral("BRASIL")},
                {QStringLiteral("CGC"), company ? DemoNumbers::cnpj(random_) : DemoNumbers::cpf(random_)},
                {QStringLiteral("Insc"),
                 company ? (random_.chance(0.3) ? QStringLiteral("ISENTO") : stateRegistration())
                         : QString()},
                {QStringLiteral("Fone"), a.fone},
                {QStringLiteral("Nasc"), company ? QString() : store::DateToDb(born)},
                {QStringLiteral("Contato"), contato},
                {QStringLiteral("Desconto"), company && random_.chance(0.4) ? 5.0 : 0.0},
                {QStringLiteral("Email"), random_.chance(0.7) ? email(nome, company) : QString()},
                {QStringLiteral("Limite"), random_.chance(0.3) ? 500.0 * random_.between(1, 10) : 0.0},
                {QStringLiteral("Vendedor"),
                 random_.chance(0.3) ? random_.pick(catalogue_.sellers.mid(0, 2)) : QString()},
            };
            writer.insert(row);
            DemoParty party{codigo, nome, company};
            // Read back from the row, so the discount in the catalogue is the one drawn and
            // stored, without a second draw.
            party.desconto = row.value(QStringLiteral("Desconto")).toDouble();
            catalogue_.customers.push_back(party);
        });
        summary_.customers = size_.customers;
    }

    // The units a sale takes on average, to size the stock levels.
    static double meanSale(const DemoProduct& product) {
        const QString& u = product.unidade;
        if (product.fractional)
            return u == QLatin1String("KG") ? 2.75 : u == QLatin1String("M3") ? 1.75 : 15.5;
        if (u == QLatin1String("SC")) return 5.5;
        return 1.6;
    }

    // Builds catalogue_.products as goods, then services, then kits. Codes run 1…total in that
    // order, so a product's index is its code minus one. It sets stock levels from each product's
    // weight, then writes Produtos, Composicao and PrecosCompra with the SQLite triggers
    // suspended.
    void products() {
        const int total = size_.products;
        // Example with 500 products and at least 16 services listed: 16 services, max(2, 5) = 5
        // kits, and 479 goods.
        const int serviceCount = std::min<int>(int(DemoNames::services().size()), std::max(3, total / 30));
        const int kitCount = std::max(2, total / 100);
        const int goodsCount = total - serviceCount - kitCount;
        auto& products = catalogue_.products;
        products.reserve(std::size_t(total));
        std::vector<QString> nouns; // the noun of each good, for the names of kits
        std::vector<int> groupOf;   // subgroup entry of each good
        QSet<QString> descriptions;
        std::vector<int> itemsOfSupplier(catalogue_.suppliers.size(), 0);
        // 50 appears twice, so a 50% markup is twice as likely as the others.
        static const double markups[] = {30, 35, 40, 45, 50, 50, 60, 70, 80, 100};

        for (int i = 0; i < goodsCount; ++i) {
            // The subgroup is drawn uniformly, and a line within it in proportion to nouns ×
            // variants.
            const int entry = random_.below(int(subgroupCodes_.size()));
            const SubgroupEntry& sub = subgroupCodes_[std::size_t(entry)];
            // Kinds with more nouns and sizes make more of the catalogue.
            int room = 0;
            for (const DemoNames::Line& l : sub.shape->lines)
                room += int(l.nouns.size() * l.variants.size());
            // Example: lines of 3×4 = 12 and 2×2 = 4 give room 16. With at = 13, the first line
            // leaves 1, which is not below 0, and the second leaves −3, so the second line is
            // chosen.
            int at = random_.below(room);
            const DemoNames::Line* found = &sub.shape->lines.front();
            for (const DemoNames::Line& l : sub.shape->lines) {
                found = &l;
                if ((at -= int(l.nouns.size() * l.variants.size())) < 0) break;
            }
            const DemoNames::Line& kind = *found;
            const QString noun = random_.pick(kind.nouns);
            QString descricao;
            // Up to 20 tries for a description not yet used. After that, " MOD." and the good's
            // own number is added.
            for (int attempt = 0; attempt < 20 && (descricao.isEmpty() || descriptions.contains(descricao));
                 ++attempt) {
                const QString qualifier = random_.pick(DemoNames::qualifiers());
                QStringList parts{noun};
                if (!qualifier.isEmpty()) parts << qualifier;
                parts << random_.pick(kind.variants);
                parts << random_.pick(DemoNames::brands());
                descricao = parts.join(u' ');
            }
            if (descriptions.contains(descricao)) descricao += QStringLiteral(" MOD. %1").arg(i + 1);
            descriptions.insert(descricao);

            DemoProduct p;
            p.codigo = store::FormatCode(i + 1, 6);
            p.descricao = descricao;
            p.unidade = sub.shape->unidade;
            p.ps = QStringLiteral("P");
            p.ncm = sub.shape->ncm;
            p.cfop = QStringLiteral("5102");
            p.aliqICMS = 18;
            p.fractional = sub.shape->fractional;
            const auto& candidates = supplierGroups_[std::size_t(sub.group)];
            // A group without a supplier of its own falls back to supplier index 0.
            p.supplier = candidates.empty() ? 0 : random_.pick(candidates);
            // The cost is e raised to a value between the two logarithms, which puts it between
            // minCost and maxCost, rounded to cents.
            p.pc = store::Round(std::exp(random_.between(std::log(kind.minCost), std::log(kind.maxCost))), 2);
            p.acrescimo = random_.pick(markups);
            setPrices(p);
            // The weight is the product's share of sales when stock levels are sized below.
            // exp(1.1·normal) has a median of 1.
            p.weight = std::exp(1.1 * random_.normal());
            products.push_back(p);
            nouns.push_back(noun);
            groupOf.push_back(entry);
        }
        // Services take the next codes after the goods. They have no stock, 5% ISS, and the listed
        // price in all four tiers.
        for (int i = 0; i < serviceCount; ++i) {
            const DemoNames::Service& service = DemoNames::services()[i];
            DemoProduct p;
            p.codigo = store::FormatCode(goodsCount + i + 1, 6);
            p.descricao = service.descricao;
            p.unidade = service.unidade;
            p.ps = QStringLiteral("S");
            p.cfop = QStringLiteral("5933");
            p.aliqISS = 5;
            p.stock = false;
            for (double& price : p.pv)
                price = service.price;
            p.weight = 0.5 * std::exp(0.8 * random_.normal());
            products.push_back(p);
        }
        // Needs at least two goods, so a kit always has two distinct parts.
        for (int i = 0; i < kitCount && goodsCount > 1; ++i) {
            // Two or three goods of one group sold together.
            const int base = random_.below(goodsCount);
            QList<int> parts{base};
            const int wanted = random_.between(2, 3);
            // Up to 40 tries to add goods of the same group as base, stopping at 2 or 3 parts.
            for (int attempt = 0; attempt < 40 && parts.size() < wanted; ++attempt) {
                const int other = random_.below(goodsCount);
                if (!parts.contains(other) &&
                    subgroupCodes_[std::size_t(groupOf[std::size_t(other)])].group ==
                        subgroupCodes_[std::size_t(groupOf[std::size_t(base)])].group)
                    parts << other;
            }
            if (parts.size() < 2) {
                // When no partner of the same group was found, the next good is taken whatever its
                // group, wrapping past the end. Example: with 479 goods, base 478 pairs with 0.
                int other = (base + 1) % goodsCount;
                parts << other;
            }
            QStringList names;
            for (const int part : parts)
                names << nouns[std::size_t(part)];
            QString descricao = QStringLiteral("KIT ") + names.join(QStringLiteral(" + "));
            if (descriptions.contains(descricao)) descricao += QStringLiteral(" %1").arg(i + 1);
            descriptions.insert(descricao);
            DemoProduct p;
            p.codigo = store::FormatCode(goodsCount + serviceCount + i + 1, 6);
            p.descricao = descricao.left(100);
            p.unidade = QStringLiteral("JG");
            p.ps = QStringLiteral("P");
            p.ncm = products[std::size_t(base)].ncm;
            p.cfop = QStringLiteral("5102");
            p.aliqICMS = 18;
            p.stock = false; // its stock is its components'
            p.kit = true;
            p.acrescimo = random_.pick(markups);
            for (const int part : parts) {
                const DemoProduct& component = products[std::size_t(part)];
                // Per kit, a good sold by the metre counts 10 units, a good costing under 5 counts
                // 2, and anything else 1.
                const double quantity = component.unidade == QLatin1String("MT") ? 10
                                        : component.pc < 5                       ? 2
                                                                                 : 1;
                p.components << std::pair{part, quantity};
            }
            p.weight = 0.4 * std::exp(0.8 * random_.normal());
            // The size before the push is the position the kit takes, and it is recorded on each
            // component.
            const int index = int(products.size());
            for (const auto& component : p.components)
                products[std::size_t(component.first)].kits << index;
            products.push_back(p);
            // Kits push −1, but services push nothing, so only goods have their own entry at their
            // own index in groupOf.
            groupOf.push_back(-1);
        }

        // Stock levels follow how much each product sells: about a week and a month.
        double weights = 0;
        for (const DemoProduct& p : products)
            weights += p.weight;
        // Example: 200,000 lines and 19,000 goods give 162,900 sale lines. A product with 1/20,000
        // of the weight and a mean sale of 1.6 gets about 0.043 a day. estMin is then max(2,
        // ceil(0.30)) = 2, and estMax is 2 + max(5, ceil(1.09)) = 7.
        const double saleLines = std::max(0, size_.lines - goodsCount) * 0.9;
        for (DemoProduct& p : products) {
            if (!p.stock) continue;
            const double perDay = saleLines * p.weight / weights * meanSale(p) / 300;
            p.estMin = std::max(2.0, std::ceil(perDay * 7));
            p.estMax = p.estMin + std::max(5.0, std::ceil(perDay * 25));
        }

        // Must be paired with resumeProductTriggers after the last batch.
        const auto triggers = suspendProductTriggers();
        RowWriter writer(db_, QStringLiteral("Produtos"));
        RowWriter composition(db_, QStringLiteral("Composicao"));
        RowWriter prices(db_, QStringLiteral("PrecosCompra"));
        const QString vendas = stock::SalesSlots::blank();
        inBatches(int(products.size()), [&](int i) {
            DemoProduct& p = products[std::size_t(i)];
            QString barcode;
            QString fornecedor, nomeFornecedor;
            // Only stocked, non-kit goods with a supplier get a supplier and a barcode. Services
            // and kits are marked with supplier −1.
            if (p.supplier >= 0 && !p.kit && p.stock) {
                const DemoParty& supplier = catalogue_.suppliers[std::size_t(p.supplier)];
                fornecedor = supplier.codigo;
                nomeFornecedor = supplier.nome;
                // The supplier's company prefix after Brazil's 789, then its item number.
                const int prefix = 1000 + int((qint64(p.supplier) * 7919) % 9000);
                barcode = DemoNumbers::ean13(
                    QStringLiteral("789%1%2")
                        .arg(prefix, 4, 10, QLatin1Char('0'))
                        .arg(++itemsOfSupplier[std::size_t(p.supplier)], 5, 10, QLatin1Char('0')));
            } else {
                p.supplier = -1;
            }
            // Kits come after every good in the list, so their components are already written. The
            // composition rows go in first so that CustoComposicao can read them from the
            // database, and the prices are then set from the resulting cost.
            if (p.kit) {
                for (const auto& [part, quantity] : p.components)
                    composition.insert({{QStringLiteral("Codigo"), p.codigo},
                                        {QStringLiteral("CodComp"), products[std::size_t(part)].codigo},
                                        {QStringLiteral("Quant"), quantity}});
                p.pc = catalogue::ProductPricing::CustoComposicao(db_, p.codigo, 2);
                setPrices(p);
            }
            // entry is used only for goods; services and kits take their fixed groups.
            const int entry = groupOf.size() > std::size_t(i) ? groupOf[std::size_t(i)] : -1;
            const bool service = p.ps == QLatin1String("S");
            const QString grupo = service ? servicesGroup_
                                  : p.kit ? kitsGroup_
                                          : subgroupCodes_[std::size_t(entry)].grupo;
            const QString subGrupo = service ? servicesSubgroup_
                                     : p.kit ? kitsSubgroup_
                                             : subgroupCodes_[std::size_t(entry)].codigo;
            writer.insert({
                {QStringLiteral("Codigo"), p.codigo},
                {QStringLiteral("CodBarra"), barcode},
                {QStringLiteral("Descricao"), p.descricao},
                {QStringLiteral("Unidade"), p.unidade},
                {QStringLiteral("Grupo"), grupo},
                {QStringLiteral("SubGrupo"), subGrupo},
                {QStringLiteral("Referencia"),
                 service ? QString()
                         : ascii(p.descricao.section(u' ', -1)).left(2).toUpper() + u'-' + random_.digits(5)},
                {QStringLiteral("Fornecedor"), fornecedor},
                {QStringLiteral("NomeFornecedor"), nomeFornecedor},
                {QStringLiteral("QIU"), 1},
                {QStringLiteral("EstMin"), p.estMin},
                {QStringLiteral("EstMax"), p.estMax},
                {QStringLiteral("Pc"), p.pc},
                {QStringLiteral("Pu"), p.pc},
                {QStringLiteral("Acrescimo"), p.acrescimo},
                {QStringLiteral("Pv"), p.pv[0]},
                {QStringLiteral("Pv2"), p.pv[1]},
                {QStringLiteral("Pv3"), p.pv[2]},
                {QStringLiteral("Pv4"), p.pv[3]},
                {QStringLiteral("Vendas"), vendas},
                {QStringLiteral("Estoque"), p.stock ? 1 : 0},
                {QStringLiteral("Listar"), 1},
                {QStringLiteral("Local"), service ? QString() : random_.pick(DemoNames::places())},
                {QStringLiteral("AliqICMS"), p.aliqICMS},
                {QStringLiteral("AliqISS"), p.aliqISS},
                {QStringLiteral("NCM"), p.ncm},
                {QStringLiteral("SitTrib"), service ? QString() : QStringLiteral("000")},
                {QStringLiteral("PS"), p.ps},
                {QStringLiteral("CFOP"), p.cfop},
            });
            // A product's register writes its first purchase price.
            prices.insert({{QStringLiteral("CodPro"), p.codigo},
                           {QStringLiteral("DataCompra"), store::DateToDb(first_)},
                           {QStringLiteral("Quant"), 1},
                           {QStringLiteral("PrecoCompra"), p.pc},
                           {QStringLiteral("Fornecedor"), fornecedor}});
        });
        // Restores the text index once, after every batch.
        resumeProductTriggers(triggers);
        // The next free product code, one past the last written.
        ctx_.company->update({{QStringLiteral("CodPro"), store::FormatCode(qint64(products.size()) + 1, 6)}});
        summary_.products = int(products.size());
        summary_.services = serviceCount;
        summary_.kits = kitCount;
    }

    // SQLite keeps a text index of the products up to date through triggers, row by row;
    // for a whole catalogue it is much faster to build it from the table once, as the
    // index maintenance does when it finds the triggers missing. The triggers as they were.
    std::vector<std::pair<QString, QString>> suspendProductTriggers() {
        std::vector<std::pair<QString, QString>> triggers;
        if (db_.backend() != store::Backend::Sqlite) return triggers;
        for (const QSqlRecord& row :
             db_.select(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND "
                                       "tbl_name = ? ORDER BY name"),
                        {QStringLiteral("Produtos")}))
            triggers.emplace_back(row.value(0).toString(), row.value(1).toString());
        // Dropped by their quoted names, after all have been read.
        for (const auto& trigger : triggers)
            db_.exec(QStringLiteral("DROP TRIGGER ") + db_.quote(trigger.first));
        return triggers;
    }

    void resumeProductTriggers(const std::vector<std::pair<QString, QString>>& triggers) {
        if (triggers.empty()) return;
        // Builds the indexes, which may recreate some of the triggers itself.
        store::SchemaUpgrade::ensureIndexes(db_);
        // Only triggers still missing are recreated from their saved SQL, so none is created
        // twice.
        for (const auto& [name, sql] : triggers)
            if (db_.scalar(QStringLiteral(
                               "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = ?"),
                           {name})
                    .toInt() == 0)
                db_.exec(sql);
    }

    // The four price tiers from the cost and the markup.
    static void setPrices(DemoProduct& p) {
        p.pv[0] = catalogue::ProductPricing::priceWithMarkup(p.pc, p.acrescimo, 2);
        p.pv[1] = store::Round(p.pv[0] * 0.92, 2);
        p.pv[2] = store::Round(p.pv[0] * 1.06, 2);
        p.pv[3] = store::Round(p.pv[0] * 0.95, 2);
    }

    // Links a written subgroup to its group code, its DemoNames description and the group's index
    // in supplierGroups_.
    struct SubgroupEntry {
        QString grupo;
        QString codigo;
        const DemoNames::Subgroup* shape;
        int group; // index into DemoNames::groups()
    };

    context::AppContext& ctx_;
    store::Database& db_;
    DemoShop::Options options_;
    DemoShop::Progress progress_;
    DemoShop::Size size_;
    DemoRandom random_;
    QDate handOver_, first_, last_;
    DemoCatalogue catalogue_;
    DemoShop::Summary summary_;
    std::vector<Place> places_;
    // The postal prefix drawn for each place that has no range of its own.
    std::map<const Place*, int> cityPrefixes_;
    // True when places_ came from DemoNames::cities(), and only then are city ranges looked up.
    bool builtInPlaces_ = true;
    int home_ = 0;
    // Indexes into places_ of the home state's other cities.
    std::vector<int> homeState_;
    std::vector<SubgroupEntry> subgroupCodes_;
    // For each DemoNames group, indexes into catalogue_.suppliers.
    std::vector<std::vector<int>> supplierGroups_;
    QString servicesGroup_, servicesSubgroup_, kitsGroup_, kitsSubgroup_;
};

// The new database, created as the program creates one; refused when it already exists.
std::unique_ptr<store::Database> createDatabase(const store::ConnectionInfo& where,
                                                const DemoShop::Options& options) {
    // For MariaDB, a database that opens and has tables is refused. One that does not open is
    // created, and one that is empty is used as it is. For SQLite, any existing file is refused.
    const QString already = QStringLiteral("O banco de dados já existe: ") + where.toText();
    std::unique_ptr<store::Database> db;
    if (where.isMariaDb()) {
        try {
            db = store::Database::open(where);
        } catch (const store::DbError&) {
            // No such database yet: it is created below.
        }
        if (db && !db->tables().isEmpty()) throw store::DbError(already);
        if (!db) db = store::Database::open(where, store::Database::OpenMode::CreateIfMissing);
    } else {
        if (QFileInfo::exists(where.path)) throw store::DbError(already);
        db = store::Database::open(where, store::Database::OpenMode::CreateIfMissing);
    }
    // Only this connection, only while generating: a crash leaves a sample to throw away,
    // not a shop's data.
    if (!where.isMariaDb()) {
        // These settings hold for this connection while generating. create() switches back to WAL
        // and FULL synchronous afterwards.
        db->exec(QStringLiteral("PRAGMA synchronous = OFF"));
        // A year of a large shop reads its indexes over and over: keep them in memory.
        db->exec(QStringLiteral("PRAGMA cache_size = -262144"));
        db->exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    }
    store::UpgradeInputs inputs;
    inputs.workstationFolder = options.workstationFolder;
    inputs.workingDate =
        store::FormatDate(options.workingDate.isValid() ? options.workingDate : QDate::currentDate());
    // Creates the schema with the workstation folder and the working date, or today when none is
    // given.
    context::DatabaseUpgrade::initialise(*db, inputs);
    return db;
}

} // namespace

// Pequena, and any value not listed, gets the smallest size.
DemoShop::Size DemoShop::size(Scale scale) {
    switch (scale) {
    case Scale::Media:
        return {20000, 200000, 5000, 150};
    case Scale::Grande:
        return {100000, 1000000, 50000, 400};
    case Scale::Pequena:
        break;
    }
    return {500, 2000, 100, 20};
}

// Pequena, and any value not listed, is named "pequena".
QString DemoShop::scaleName(Scale scale) {
    switch (scale) {
    case Scale::Media:
        return QStringLiteral("media");
    case Scale::Grande:
        return QStringLiteral("grande");
    case Scale::Pequena:
        break;
    }
    return QStringLiteral("pequena");
}

std::optional<DemoShop::Scale> DemoShop::scaleNamed(const QString& name) {
    // Case and surrounding spaces are ignored. "média" with its accent is accepted too. Anything
    // else gives no scale.
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("pequena")) return Scale::Pequena;
    if (n == QLatin1String("media") || n == QStringLiteral("média")) return Scale::Media;
    if (n == QLatin1String("grande")) return Scale::Grande;
    return std::nullopt;
}

QString DemoShop::Summary::text() const {
    // Counts are formatted with no decimals.
    const auto n = [](int value) { return store::FormatNumber(value, 0); };
    return QStringLiteral("%1 produtos (%2 serviços, %3 kits), %4 clientes, %5 fornecedores, "
                          "%6 entradas, %7 vendas, %8 lançamentos.")
        .arg(n(products), n(services), n(kits), n(customers), n(suppliers), n(entries), n(sales), n(lines));
}

// Fails with an error text rather than a throw for any DbError. For SQLite, the shop is built in
// "<path>.criando-<pid>" and linked to its real name only after the build, the mode reset and a
// WAL checkpoint. On failure, that temporary file is removed, but only if this run created it.
// MariaDB databases are built in place and are not removed on failure.
DemoShop::Result DemoShop::create(const store::ConnectionInfo& where, const Options& options,
                                  const Progress& progress) {
    Result result;
    bool created = false;
    DemoPrompter prompter;
    context::HeadlessNavigator navigator;
    context::AppContext ctx(context::Workstation(options.workstationFolder), prompter, navigator);
    // An SQLite shop is built under another name and takes its own only when complete: a
    // run killed halfway leaves a file nobody takes for a shop.
    store::ConnectionInfo building = where;
    if (!where.isMariaDb())
        building.path = where.path + QStringLiteral(".criando-%1").arg(QCoreApplication::applicationPid());
    try {
        if (!where.isMariaDb()) {
            if (QFileInfo::exists(where.path))
                throw store::DbError(QStringLiteral("O banco de dados já existe: ") + where.toText());
            // Left by an earlier run that had this process number.
            store::Database::removeFile(building.path);
        }
        if (progress) progress(QStringLiteral("Criando o banco de dados..."));
        ctx.database = createDatabase(building, options);
        // From here on, a failure removes the building file.
        created = true;
        ctx.company = std::make_unique<context::CompanyRecord>(*ctx.database);
        ctx.company->load();
        // A new database gets what its first login would give it (the cash accounts).
        context::DatabaseUpgrade::prepareFirstUse(ctx);
        if (!options.cepFile.isEmpty()) {
            if (progress) progress(QStringLiteral("Importando as cidades..."));
            const ImportaCEP::Summary cities = ImportaCEP(ctx).importFile(options.cepFile);
            // A failed CEP import stops the whole creation.
            if (!cities.ok) throw store::DbError(cities.error);
        }
        result.summary = Builder(ctx, options, progress).build();
        if (!where.isMariaDb()) {
            // Restores durable settings before the file is handed over.
            ctx.db().exec(QStringLiteral("PRAGMA journal_mode = WAL"));
            ctx.db().exec(QStringLiteral("PRAGMA synchronous = FULL"));
        }
        ctx.company->load();
        // When no administrator password is stored, the summary shows the default one on the
        // administrator entry that users() put first.
        if (ctx.company->text(QStringLiteral("SenhaADM")).isEmpty())
            result.summary.users.front().senha = context::AdminPassword::defaultPassword();
        if (!where.isMariaDb()) {
            // Everything into the main file, which is then the whole shop.
            ctx.db().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            // The record and the connection are closed before linking, so the file is complete and
            // no longer in use.
            ctx.company.reset();
            ctx.database.reset();
            // link() never replaces a file that appeared meanwhile.
            if (::link(QFile::encodeName(building.path).constData(),
                       QFile::encodeName(where.path).constData()) != 0)
                throw store::DbError(
                    QStringLiteral("Não foi possível dar ao banco de dados o nome %1: %2")
                        .arg(store::ShownPath(where.path), QString::fromLocal8Bit(std::strerror(errno))));
            // After the link, this drops only the temporary name; the shop stays under its own.
            store::Database::removeFile(building.path);
        }
        result.ok = true;
    } catch (const store::DbError& e) {
        result.error = e.text();
        ctx.company.reset();
        ctx.database.reset();
        // Only the building file is removed, and only when this run created it.
        if (created && !where.isMariaDb()) store::Database::removeFile(building.path);
    }
    return result;
}

} // namespace maintenance
