#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace maintenance {

// The sample shop's random source. Only the engine's raw output is used (the standard
// fixes it for a seed); the distributions are ours, so a seed gives the same shop with
// any standard library.
class DemoRandom {
public:
    explicit DemoRandom(std::uint64_t seed) : engine_(seed) {}

    // 0 <= n < count (count > 0).
    int below(int count) { return int(engine_() % std::uint64_t(count)); }
    // first <= n <= last.
    int between(int first, int last) { return first + below(last - first + 1); }
    // [0, 1)
    double unit() { return double(engine_() >> 11) * (1.0 / 9007199254740992.0); }
    double between(double low, double high) { return low + (high - low) * unit(); }
    bool chance(double p) { return unit() < p; }
    // A normal deviate (Box-Muller).
    double normal();
    template <typename List> const auto& pick(const List& list) { return list[below(int(std::size(list)))]; }
    // `count` digits as text.
    QString digits(int count);

private:
    std::mt19937_64 engine_;
};

// Brazilian numbers with their check digits, from random bodies.
namespace DemoNumbers {
QString cpf(DemoRandom& random);  // "000.000.000-00"
QString cnpj(DemoRandom& random); // "00.000.000/0001-00", a head office
// The EAN-13 of twelve digits: the digits followed by their check digit.
QString ean13(const QString& twelveDigits);
// "01.310-100" from the first five digits and the last three.
QString cep(int firstFive, int lastThree);
} // namespace DemoNumbers

// One product of the sample catalogue as the year of movements needs it.
struct DemoProduct {
    QString codigo;
    QString descricao;
    QString unidade;
    QString ps; // "P" or "S"
    QString ncm;
    QString cfop;
    double aliqICMS = 0;
    double aliqISS = 0;
    int supplier = -1; // index into the suppliers, -1 for none
    bool stock = true; // Estoque 1
    bool fractional = false;
    bool kit = false;
    double pc = 0;
    double acrescimo = 0;
    double pv[4] = {0, 0, 0, 0};
    double estMin = 0;
    double estMax = 0;
    double weight = 1;                        // how often it sells, relative to the others
    double onHand = 0;                        // what the movements written so far left
    QList<std::pair<int, double>> components; // kits: product index, quantity per kit
    QList<int> kits;                          // goods: the kits it is part of
};

struct DemoParty {
    QString codigo;
    QString nome;
    bool company = false;
    int leadDays = 2;    // suppliers: days from order to delivery
    int weekday = 1;     // suppliers: the day of the week they deliver (1 Monday .. 6 Saturday)
    int nextInvoice = 1; // suppliers: their next invoice number
    double desconto = 0; // customers: the discount rate of their register
};

struct DemoCatalogue {
    std::vector<DemoProduct> products;
    std::vector<DemoParty> suppliers;
    std::vector<DemoParty> customers;
    QStringList sellers; // codes of the users who sell at the counter
    QString buyer;       // code of the user who enters the purchases
    QStringList paymentForms;
};

} // namespace maintenance
