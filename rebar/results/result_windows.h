// The windows that "Dettagli" shows after a calculation: the detailed results of the top
// connection (`Risultatisup`) and of the bottom one (`Risultatiinf`), twins with their own control
// names, and the certification data of the product (`DatiCertR`). Every value box is read-only
// text that the calculation writes and the clearing empties.
#pragma once

#include "platform/forms/forms.h"

#include <array>
#include <span>
#include <string>

namespace tenacor::rebar::results {

enum class Side { Top, Bottom };

// One value of a result window, by the name the calculation knows it under.
struct ResultBox {
    const char* name;
    const char* topControl;    // in Risultatisup
    const char* bottomControl; // in Risultatiinf
    int frame;                 // 0 post-installed bars, 1 existing bars, 2 results
    int top;                   // twips inside the frame
    const char* symbol;        // the letter; Greek letters in the Symbol font
    const char* index;         // its subscript
    const char* unit;
    bool greek = false;
};

std::span<const ResultBox> resultBoxes();
const ResultBox& resultBox(std::string_view name);

class ResultWindow : public forms::Form {
public:
    Side side() const { return side_; }
    forms::TextBox& box(std::string_view name) const;
    // The bond texts of the post-installed and the existing bars.
    forms::Label& aderenza() const;
    forms::Label& Eaderenza() const;
    // The marks "*" beside l_b,min and l_0,min.
    forms::Label& asterisco_lbmin() const;
    forms::Label& asterisco_l0min() const;
    // Empties every value box and resets the bond texts.
    void clear();

protected:
    ResultWindow(forms::Program& program, const char* name, Side side);

private:
    void setUpOnLoad();

    Side side_;
};

class Risultatisup : public ResultWindow {
public:
    static constexpr const char* Name = "Risultatisup";
    explicit Risultatisup(forms::Program& program) : ResultWindow(program, Name, Side::Top) {}
};

class Risultatiinf : public ResultWindow {
public:
    static constexpr const char* Name = "Risultatiinf";
    explicit Risultatiinf(forms::Program& program) : ResultWindow(program, Name, Side::Bottom) {}
};

class DatiCertR : public forms::Form {
public:
    static constexpr const char* Name = "DatiCertR";
    explicit DatiCertR(forms::Program& program);

    forms::Frame& Frame9 = add<forms::Frame>("Frame9", nullptr, 0, 0, 11100, 2055);
    forms::Label& Label172 = add<forms::Label>("Label172", &Frame9, 120, 420, 2700, 285);
    forms::TextBox& lbmin_cert_sup = add<forms::TextBox>("Text60", &Frame9, 3840, 360, 900, 400);
    forms::TextBox& l0min_cert_sup = add<forms::TextBox>("Text58", &Frame9, 5880, 360, 900, 400);
    forms::TextBox& lmax_sup = add<forms::TextBox>("Text13", &Frame9, 7800, 360, 900, 400);
    forms::TextBox& fbd_cert_sup = add<forms::TextBox>("Text59", &Frame9, 9600, 360, 900, 400);
    forms::Label& Label180 = add<forms::Label>("Label180", &Frame9, 120, 1020, 2700, 285);
    forms::TextBox& lbmin_cert_inf = add<forms::TextBox>("Text63", &Frame9, 3840, 960, 900, 400);
    forms::TextBox& l0min_cert_inf = add<forms::TextBox>("Text62", &Frame9, 5880, 960, 900, 400);
    forms::TextBox& lmax_inf = add<forms::TextBox>("Text44", &Frame9, 7800, 960, 900, 400);
    forms::TextBox& fbd_cert_inf = add<forms::TextBox>("Text1", &Frame9, 9600, 960, 900, 400);
    forms::Label& Label6 = add<forms::Label>("Label6", &Frame9, 120, 1620, 2700, 285);
    forms::TextBox& fyk_cert = add<forms::TextBox>("Text61", &Frame9, 3840, 1560, 900, 400);
    forms::TextBox& gammas_cert = add<forms::TextBox>("Text57", &Frame9, 5880, 1560, 900, 400);
    forms::CommandButton& Command6 = add<forms::CommandButton>("Command6", &Frame9, 10350, 0, 735, 255);
    forms::Image& Image12 = add<forms::Image>("Image12", &Frame9, 5640, 0, 255, 255);
    forms::TextBox& Text2 = add<forms::TextBox>("Text2", &Frame9, 10800, 1800, 135, 135);

    // The ten value boxes.
    std::array<forms::TextBox*, 10> valueBoxes() {
        return {&lbmin_cert_sup, &l0min_cert_sup, &lmax_sup,     &fbd_cert_sup, &lbmin_cert_inf,
                &l0min_cert_inf, &lmax_inf,       &fbd_cert_inf, &fyk_cert,     &gammas_cert};
    }
    void clear();

private:
    void setUpOnLoad();
};

// The three windows, hidden until "Dettagli" shows them.
void defineWindows(forms::Program& program);
// Empties the value boxes of the three windows, as every change of an input does.
void clearResultWindows(forms::Program& program);
// Shows the three windows at their places when they are hidden, hides them when they are shown.
void mostra_dettagli(forms::Program& program);
void hideResultWindows(forms::Program& program);

} // namespace tenacor::rebar::results
