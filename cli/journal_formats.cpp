/*
 * Turns a finished journal into the text that hledger, Ledger or Beancount reads. A Writer first
 * fixes one unique name per security and cash account, since the header, prices and entries all
 * refer to those names. It then appends the header and the price lines straight to one string, and
 * after them the purchases, sales and balance changes, which are built as separate texts so that
 * they can be sorted by date. The amounts of an entry are rounded to cents before they are
 * combined, so that its postings add up to zero.
 */
#include "cli/journal_formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "data/csv/csv_dates.h"
#include "kit/values/rounding.h"
#include "platform/terminal/cp437.h"

namespace th::cli {
namespace {

// Room for any double in fixed notation with the few decimals written
// here: 309 digits, a sign, a point and the decimals.
constexpr std::size_t kFixedRoom = 320;

// A number with at most that many decimals, its trailing zeros left out.
std::string decimal(double value, int decimals) {
    // The result of to_chars is used unchecked, which holds while the decimals fit the room: 309
    // digits, sign, point and the 6 decimals used here make 317 of 320.
    char text[kFixedRoom];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    std::string shown(text, end);
    // Zeros are cut only behind a point, or 100 written without decimals would become 1. With six
    // decimals 12.5 goes from 12.500000 to 12.5, and 3 from 3.000000 through "3." to 3.
    if (shown.find('.') != std::string::npos) {
        shown.erase(shown.find_last_not_of('0') + 1);
        if (shown.back() == '.') shown.pop_back();
    }
    // A tiny negative such as -0.0000001 is cut down to "-0", which is written as plain zero.
    return shown == "-0" ? "0" : shown;
}

// Whole cents, rounded by size, so that an amount and its opposite balance.
double cents(double value) { return std::copysign(kit::roundCents(std::fabs(value)), value); }

// An amount with exactly two decimals. It is rounded by cents() first, so that the printed figure
// agrees with the sums formed from cents() elsewhere; -0.001 becomes a negative zero there and is
// written 0.00.
std::string money(double value) {
    char text[kFixedRoom];
    const auto end = std::to_chars(text, text + sizeof text, cents(value), std::chars_format::fixed, 2).ptr;
    const std::string shown(text, end);
    return shown == "-0.00" ? "0.00" : shown;
}

// Tells whether a name can stand in an amount without quotes; a digit, point or small letter makes
// it false.
bool allLetters(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// How one tool writes dates, names and the lines of each entry.
class Writer {
public:
    // The currency is taken from the start, so a security with the same symbol gets a suffix
    // instead of being read as money. Securities are named before cash accounts and so keep the
    // plain name when both share a symbol. Quotes are added only after all names are unique, and
    // not for Beancount, whose names are unquoted.
    Writer(const Journal& journal, Format format) : journal_(journal), format_(format) {
        std::set<std::string> used{journal.currency};
        for (const Commodity& security : journal.commodities)
            commodity_[security.key] = uniqueName(validName(security.symbol), used);
        for (const Commodity& account : journal.accounts)
            commodity_[account.key] = uniqueName(validName(account.symbol), used);
        for (const auto& [key, name] : commodity_)
            written_[key] = beancount() || allLetters(name) ? name : "\"" + name + "\"";
    }

    // Builds the whole text and moves it out of the writer, so it can be called once per Writer.
    std::string text() {
        // Most of a journal is its prices: its text is allocated once.
        out_.reserve(journal_.prices.size() * 40 + journal_.lots.size() * 400 + journal_.balances.size() * 200 +
                     4096);
        header();
        // Written straight into the text, a line at a time.
        const std::string currency = " " + journal_.currency + "\n";
        // Pointers to the written names in the order of the commodities, so that the index in a
        // price finds its name without a map lookup. They stay valid because written_ no longer
        // changes after the constructor.
        std::vector<const std::string*> names;
        for (const Commodity& security : journal_.commodities) names.push_back(&commodity(security.key));
        for (const PricePoint& price : journal_.prices) {
            if (!beancount()) out_.append("P ", 2);
            out_ += date(price.date);
            if (beancount()) out_.append(" price", 6);
            out_ += ' ';
            out_ += *names[static_cast<std::size_t>(price.security)];
            out_ += ' ';
            appendPrice(price);
            out_ += currency;
        }
        out_ += "\n";
        // An entry's text already ends its last posting with a line end; the one added here makes
        // the blank line between entries.
        for (const Entry& entry : entries()) {
            out_ += entry.text;
            out_ += "\n";
        }
        return std::move(out_);
    }

private:
    // One transaction with its title and postings, ready to write; the date is kept beside it for
    // the sort in entries().
    struct Entry {
        double date;
        std::string text;
    };

    // A stored price as the screens show it, in thousandths; the report's
    // value exactly.
    void appendPrice(const PricePoint& price) {
        // The ending value may be a cost divided by units, so it gets up to six decimals instead
        // of thousandths.
        if (price.valuation) {
            out_ += decimal(price.price, 6);
            return;
        }
        // Thousandths rounded as kit::roundThousandths rounds them.
        const auto thousandths = static_cast<long long>(std::floor(price.price * 1000 + 0.5));
        // The digits are written by hand, with trailing zeros left out: 12.05 is 12050
        // thousandths, so 12 and a fraction of 50, which gives 0, then 5, and stops, as 50 divides
        // by 10. This needs a price that is not negative, which storedPrices ensures by dropping
        // those below zero.
        char text[32];
        char* end = std::to_chars(text, text + sizeof text, thousandths / 1000).ptr;
        if (const auto fraction = static_cast<int>(thousandths % 1000); fraction != 0) {
            *end++ = '.';
            *end++ = static_cast<char>('0' + fraction / 100);
            if (fraction % 100 != 0) *end++ = static_cast<char>('0' + fraction / 10 % 10);
            if (fraction % 10 != 0) *end++ = static_cast<char>('0' + fraction % 10);
        }
        out_.append(text, end);
    }

    bool beancount() const { return format_ == Format::Beancount; }
    bool ledger() const { return format_ == Format::Ledger; }

    // The journal's dates are few; each is formed once.
    const std::string& date(double value) const {
        // The key is the date rounded to a whole day number. The reference returned stays valid
        // when later dates are added, as an unordered_map does not move its elements.
        auto [text, added] = dates_.try_emplace(std::lround(value));
        if (added) {
            text->second = csv::isoDate(value);
            if (ledger()) std::replace(text->second.begin(), text->second.end(), '-', '/');
        }
        return text->second;
    }

    // What the tool accepts as a commodity, before it is made unique.
    std::string validName(const std::string& symbol) const {
        // The other two tools take any symbol once it is quoted, which the constructor sees to.
        if (!beancount()) return symbol;
        // Capitals, digits and "-", beginning with a capital and ending
        // with a capital or a digit, at least two characters.
        std::string name;
        // For example "5%" becomes "5PCT" and then "X5PCT", and "A" becomes "AX". Different
        // symbols can end up alike here, which uniqueName settles.
        for (const char c : symbol) name += c == '%' ? std::string("PCT") : std::string(1, c);
        if (name.empty() || name[0] < 'A' || name[0] > 'Z') name = "X" + name;
        if (name.back() == '-' || name.size() < 2) name += "X";
        return name;
    }

    // Tries the name itself, then numbered ones from 2, until one is new to the set, and leaves it
    // there for the names that follow. A second ABC becomes ABC-2 in Beancount and ABC_2 in the
    // others, where the underscore then brings quotes.
    std::string uniqueName(std::string name, std::set<std::string>& used) const {
        const std::string base = name;
        for (int n = 2; !used.insert(name).second; ++n)
            name = base + (beancount() ? "-" : "_") + std::to_string(n);
        if (beancount() && name.back() == '-') name += "X";
        return name;
    }

    // As written in an amount: quoted when it holds more than capitals.
    const std::string& commodity(const std::string& key) const { return written_.at(key); }

    // Takes the name without quotes, as quotes belong to commodities in amounts and not to parts
    // of an account name.
    std::string account(const std::string& root, const std::string& portfolio, const std::string& key) const {
        const std::string& name = commodity_.at(key);
        return root + ":" + portfolio + ":" + name;
    }

    void line(const std::string& text) { out_ += text + "\n"; }

    // The leading lines are comments to the tools and let a reader trace a changed name back to
    // the stored symbol. The declarations follow, and for Beancount they include the accounts.
    void header() {
        const char* note = ";";
        line(std::string(note) + " TALLYHORN journal of the portfolios " + joined(journal_.portfolios) +
             ", valued on " + csv::isoDate(journal_.endDate));
        line(std::string(note) + " Securities (symbol -> commodity, name):");
        for (const Commodity& security : journal_.commodities)
            line(std::string(note) + "   " + security.symbol + " -> " + commodity_.at(security.key) + "  " +
                 platform::terminal::cp437Text(security.name));
        line(std::string(note) + " Cash accounts (symbol -> account, name):");
        for (const Commodity& account : journal_.accounts)
            line(std::string(note) + "   " + account.symbol + " -> " + commodity_.at(account.key) + "  " +
                 platform::terminal::cp437Text(account.name));
        out_ += "\n";
        if (beancount()) {
            line("option \"operating_currency\" \"" + journal_.currency + "\"");
            // Beancount refuses a posting to an account that is not yet open on its date, so the
            // openings carry the first day of the earliest year the command line accepts.
            const std::string opened = "1920-01-01";
            line(opened + " commodity " + journal_.currency);
            for (const Commodity& security : journal_.commodities)
                line(opened + " commodity " + commodity_.at(security.key));
            for (const std::string& name : accounts()) line(std::string(opened).append(" open ").append(name));
        } else {
            line("commodity " + journal_.currency);
            for (const Commodity& security : journal_.commodities) line("commodity " + commodity(security.key));
        }
        out_ += "\n";
    }

    static std::string joined(const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
        return text;
    }

    // The accounts the entries post to, each once although many lots share one. It has to follow
    // entries(): an account posted to there but left out here would be unopened in Beancount.
    // Gains accounts are needed only for lots that were sold.
    std::set<std::string> accounts() const {
        std::set<std::string> names;
        for (const std::string& portfolio : journal_.portfolios) names.insert("Equity:" + portfolio);
        for (const JournalLot& lot : journal_.lots) {
            names.insert(account("Assets", lot.portfolio, lot.key));
            if (lot.saleDate > 0) names.insert(account("Income:Gains", lot.portfolio, lot.key));
        }
        for (const BalanceChange& balance : journal_.balances)
            names.insert(account("Assets", balance.portfolio, balance.key));
        return names;
    }

    std::string title(double when, const std::string& what) const {
        return date(when) + (beancount() ? " * \"" + what + "\"" : " " + what);
    }

    // The two spaces before the amount matter: Ledger and hledger end an account name at two
    // spaces, as a single one may be part of the name.
    std::string posting(const std::string& name, const std::string& amount) const {
        return "    " + name + "  " + amount + "\n";
    }

    std::string cash(double amount) const { return money(amount) + " " + journal_.currency; }

    // Unique within the journal's portfolio, as lots are numbered from 1 in each; Beancount finds
    // the lot of a sale by it.
    std::string label(const JournalLot& lot) const { return lot.portfolio + "-" + std::to_string(lot.number); }

    // The units of a lot with its cost and date where the tool keeps lots.
    std::string units(const JournalLot& lot, double sign) const {
        // The sign is 1 for a purchase and -1 for a sale. The cost stays positive and is the total
        // of the lot, never a price per unit: 100 units bought for 1500 read "100 ABC @@ 1500.00
        // USD" in hledger, and their sale "-100 ABC @@ 1500.00 USD". A sale thus takes out the lot
        // at its cost, and the gain gets a posting of its own.
        const std::string amount = decimal(sign * lot.units, 6) + " " + commodity(lot.key);
        const std::string cost = cash(lot.cost);
        if (beancount()) {
            if (sign < 0) return amount + " {\"" + label(lot) + "\"}";
            return amount + " {# " + cost + ", " + date(lot.purchaseDate) + ", \"" + label(lot) + "\"}";
        }
        if (ledger()) return amount + " {{" + cost + "}} [" + date(lot.purchaseDate) + "] @@ " + cost;
        return amount + " @@ " + cost;
    }

    std::vector<Entry> entries() const {
        std::vector<Entry> entries;
        for (const JournalLot& lot : journal_.lots) {
            const std::string symbol = commodity_.at(lot.key);
            const std::string what = lot.portfolio + " lot " + std::to_string(lot.number) + " of " + symbol;
            entries.push_back(
                {lot.purchaseDate, title(lot.purchaseDate, "Purchase, " + what) + "\n" +
                                       posting(account("Assets", lot.portfolio, lot.key), units(lot, 1)) +
                                       posting("Equity:" + lot.portfolio, cash(-lot.cost))});
            if (lot.saleDate <= 0) continue;
            // Beancount also records the price per unit of a sale; a lot of zero units has none,
            // and the division is skipped.
            std::string sold = units(lot, -1);
            if (beancount() && lot.units != 0)
                sold += " @ " + decimal(lot.proceeds / lot.units, 6) + " " + journal_.currency;
            // Cost leaves, proceeds arrive and the difference balances them: a cost of 1000 sold
            // for 1250 gives -1000, +1250 and -250, a gain being negative as income is. Both sides
            // are rounded before subtracting: 10.004 and 12.006 give 10.00 - 12.01 = -2.01, where
            // the raw difference would round to -2.00 and leave the entry a cent off.
            entries.push_back({lot.saleDate, title(lot.saleDate, "Sale, " + what) + "\n" +
                                                 posting(account("Assets", lot.portfolio, lot.key), sold) +
                                                 posting("Equity:" + lot.portfolio, cash(lot.proceeds)) +
                                                 posting(account("Income:Gains", lot.portfolio, lot.key),
                                                         cash(cents(lot.cost) - cents(lot.proceeds)))});
        }
        // The posting carries the change, while the balance reached appears in the title alone.
        for (const BalanceChange& balance : journal_.balances) {
            const std::string what =
                "Balance " + money(balance.balance) + ", " + balance.portfolio + " " + commodity_.at(balance.key);
            entries.push_back({balance.date, title(balance.date, what) + "\n" +
                                                 posting(account("Assets", balance.portfolio, balance.key),
                                                         cash(balance.change)) +
                                                 posting("Equity:" + balance.portfolio, cash(-balance.change))});
        }
        // The sort must be stable: a lot bought and sold on one day has its purchase added first,
        // and it must stay ahead of the sale that uses it up.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.date < b.date; });
        return entries;
    }

    // Held by reference, so the journal must outlive the writer.
    const Journal& journal_;
    Format format_;
    std::map<std::string, std::string> commodity_;  // by catalog key
    std::map<std::string, std::string> written_;    // as amounts name them
    mutable std::unordered_map<long, std::string> dates_;  // by date number
    std::string out_;
};

}  // namespace

std::string journalText(const Journal& journal, Format format) { return Writer(journal, format).text(); }

}  // namespace th::cli
