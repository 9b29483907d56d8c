#include "designer/verification/rod_inputs.h"

#include "common/language.h"
#include "common/number_text.h"
#include "common/warning_box.h"
#include "designer/input/ancoraggi1.h"
#include "designer/input/box_values.h"

#include <cmath>

namespace tenacor::designer::verification {

namespace {

// List positions of the input window (position 0 is the list's heading).
constexpr int cracked = 1, nonCracked = 2;
constexpr int denseReinforcement = 2;
constexpr int straightEdgeBars = 2, edgeStirrups = 3;

// A limit the product rules wrote, by its magnitude; none when the box holds no number.
std::optional<double> limit(const forms::TextBox& box, const services::RegionalFormat& format) {
    const auto value = common::regionalValue(box.text(), format);
    if (!value) return std::nullopt;
    return std::abs(*value);
}

} // namespace

RodInputs readRodInputs(forms::Program& p) {
    auto& in = p.form<input::Ancoraggi1>();
    RodInputs r;
    r.lingua = common::lingua(p);
    r.italian = common::warnsInItalian(r.lingua);
    r.format = p.services().numberFormat();
    const auto& format = r.format;
    auto typed = [&](const forms::TextBox& box) { return input::boxValue(box, format).value_or(0.0); };
    auto given = [&](const forms::TextBox& box) { return input::boxValue(box, format); };

    r.prodotto = in.prodotto.text();
    r.bondProduct = r.prodotto == rx720Name || r.prodotto == zrLsName || r.prodotto == rx910Name;
    r.annexC = r.prodotto == gmLsName;
    r.seismic = in.verifica_sismica.value() == 1;
    r.categoryC2 = r.seismic && in.categoria_C2.value();
    r.n = static_cast<int>(common::regionalValue(in.numero_ancoranti.text(), format).value_or(0));
    r.d = common::regionalValue(in.d.text(), format).value_or(0);
    r.hef = typed(in.hef);
    r.h = typed(in.h);
    r.c = {typed(in.c1), typed(in.c2), typed(in.c3), typed(in.c4)};
    r.s1 = typed(in.s1);
    r.s2 = typed(in.s2);
    r.fckcube = typed(in.fckcube);
    r.psicText = in.psic_cls.text();
    r.psic_cls = common::regionalValue(r.psicText, format);
    r.hmin = limit(in.hmin, format);
    const int state = in.condizione_cls.listIndex();
    if (state == cracked) r.state = ConcreteState::Cracked;
    if (state == nonCracked) r.state = ConcreteState::NonCracked;
    r.denseReinforcement = in.armatura_supporto.listIndex() == denseReinforcement;
    const int edge = in.armatura_bordo.listIndex();
    if (edge == straightEdgeBars) r.edgeReinforcement = EdgeReinforcement::StraightBars;
    if (edge == edgeStirrups) r.edgeReinforcement = EdgeReinforcement::Stirrups;
    r.crackControlReinforcement = in.armatura_fessurazione.value() == 1;
    r.VSd1 = given(in.VSd1);
    r.VSd2 = given(in.VSd2);
    r.MSd3 = given(in.MSd3);

    r.range.embedmentFree = r.bondProduct;
    r.range.hef = r.hef;
    r.range.h = r.h;
    r.range.c = r.c;
    r.range.s1 = r.s1;
    r.range.s2 = r.s2;
    r.range.hefmin = limit(in.hefmin, format);
    r.range.hefmax = limit(in.hefmax, format);
    r.range.hmin = r.hmin;
    r.range.cmin = limit(in.cmin, format);
    r.range.smin = limit(in.smin, format);
    r.range.format = format;
    return r;
}

} // namespace tenacor::designer::verification
