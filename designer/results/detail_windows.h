// The detail windows of a group verification, rods and bars alike: tension (`Ancoraggi4` /
// `Barre4`), shear (`Ancoraggi2` / `Barre2`), seismic tension (`Ancoraggi6` / `Barre6`), seismic
// shear (`Ancoraggi7` / `Barre7`) and the loads per anchor or bar (`Soll` / `Sollbar`). One box per
// certification value, factor, intermediate value and result, named as the control that holds it; the resin
// data, the load distribution, the verification and the pry-out fill them. They load hidden; "Dettagli" on
// the verification window lays them out.
#pragma once

#include "designer/base/family.h"
#include "platform/forms/forms.h"

#include <array>

namespace tenacor::designer::results {

// What tells the rod windows from their bar twins: the family, the names of the windows that close
// together, and the few places and sizes in which the two layouts differ.
struct DetailSet {
    const base::Family* family;
    const char* tension;
    const char* shear;
    const char* seismicTension;
    const char* seismicShear;
    const char* certification;
    const char* loads;
    int coneFrameHeight; // the tension window's concrete cone frame
    int seismicTop;      // design place and height of the seismic windows
    int seismicHeight;
    forms::Color sketchPlate; // the plate or member around the numbered anchors of the loads window
    // The boxes of the loads window: a force with two decimals for the rods ("1.234,56"), the plain
    // text of the number for the bars, up to 15 significant digits with sign ("-1234,56789012345").
    int loadsBoxWidth;
    // A closed bar certification window comes back at once, hidden and empty, for the next run.
    bool reloadCertification;
    // A completed run puts the loads window away with the other detail windows.
    bool runHidesLoads;
};

inline constexpr DetailSet rodDetails{.family = &base::rodFamily,
                                      .tension = "Ancoraggi4",
                                      .shear = "Ancoraggi2",
                                      .seismicTension = "Ancoraggi6",
                                      .seismicShear = "Ancoraggi7",
                                      .certification = "Ancoraggi8",
                                      .loads = "Soll",
                                      .coneFrameHeight = 6735,
                                      .seismicTop = 8280,
                                      .seismicHeight = 3675,
                                      .sketchPlate = forms::rgb(0, 128, 255),
                                      .loadsBoxWidth = 840,
                                      .reloadCertification = false,
                                      .runHidesLoads = true};
inline constexpr DetailSet barDetails{.family = &base::barFamily,
                                      .tension = "Barre4",
                                      .shear = "Barre2",
                                      .seismicTension = "Barre6",
                                      .seismicShear = "Barre7",
                                      .certification = "Barre8",
                                      .loads = "Sollbar",
                                      .coneFrameHeight = 7215,
                                      .seismicTop = 7800,
                                      .seismicHeight = 4005,
                                      .sketchPlate = forms::rgb(128, 128, 128),
                                      .loadsBoxWidth = 1710,
                                      .reloadCertification = true,
                                      .runHidesLoads = false};

// The detail windows of a family, or of a set, in the order they are put away: shear, tension,
// seismic tension, seismic shear, certification and, last, the loads window.
const DetailSet& detailsOf(const base::Family& family);
std::array<const char*, 6> windowsOf(const DetailSet& set);

class DetailWindow : public forms::Form {
public:
    const DetailSet& details() const { return set; }
    // The size the window is laid out for; "Dettagli" may stretch it over the rest of its row.
    int designedWidth() const { return designedWidth_; }
    int designedHeight() const { return designedHeight_; }

protected:
    DetailWindow(forms::Program& program, const DetailSet& set, const char* name, int left, int top,
                 int width, int height);
    // The plan comes back when the pointer passes over the window or these controls while a
    // result is shown.
    void redrawPlanOnPointer(std::initializer_list<forms::Control*> controls);

private:
    const DetailSet& set;
    int designedWidth_;
    int designedHeight_;
};

class TensionDetails : public DetailWindow {
public:
    forms::CommandButton& Command1; // "Chiudi Dettagli"
    forms::Frame& Frame1;           // steel
    forms::Frame& Frame3;           // concrete cone
    forms::Frame& Frame2;           // combined pull-out and concrete
    forms::Frame& Frame4;           // splitting

    // `chiudi_dettagli_trazione`: closes the tension side with the certification and loads windows,
    // and the shear side when it is on screen, then draws the plan again.
    void chiudi_dettagli_trazione();

protected:
    TensionDetails(forms::Program& program, const DetailSet& set);
};

class ShearDetails : public DetailWindow {
public:
    forms::CommandButton& Command1; // "Chiudi Dettagli"
    forms::Frame& Frame6;           // steel
    forms::Frame& Frame7;           // pry-out
    forms::Frame& Frame8;           // concrete edge

    // `chiudi_dettagli_taglio`: closes the shear side with the certification and loads windows,
    // then draws the plan again.
    void chiudi_dettagli_taglio();

protected:
    ShearDetails(forms::Program& program, const DetailSet& set);
};

class SeismicTensionDetails : public DetailWindow {
protected:
    SeismicTensionDetails(forms::Program& program, const DetailSet& set);
};

class SeismicShearDetails : public DetailWindow {
protected:
    SeismicShearDetails(forms::Program& program, const DetailSet& set);
};

class Ancoraggi4 : public TensionDetails {
public:
    static constexpr const char* Name = "Ancoraggi4";
    explicit Ancoraggi4(forms::Program& program) : TensionDetails(program, rodDetails) {}
};

class Barre4 : public TensionDetails {
public:
    static constexpr const char* Name = "Barre4";
    explicit Barre4(forms::Program& program) : TensionDetails(program, barDetails) {}
};

class Ancoraggi2 : public ShearDetails {
public:
    static constexpr const char* Name = "Ancoraggi2";
    explicit Ancoraggi2(forms::Program& program) : ShearDetails(program, rodDetails) {}
};

class Barre2 : public ShearDetails {
public:
    static constexpr const char* Name = "Barre2";
    explicit Barre2(forms::Program& program) : ShearDetails(program, barDetails) {}
};

class Ancoraggi6 : public SeismicTensionDetails {
public:
    static constexpr const char* Name = "Ancoraggi6";
    explicit Ancoraggi6(forms::Program& program) : SeismicTensionDetails(program, rodDetails) {}
};

class Barre6 : public SeismicTensionDetails {
public:
    static constexpr const char* Name = "Barre6";
    explicit Barre6(forms::Program& program) : SeismicTensionDetails(program, barDetails) {}
};

class Ancoraggi7 : public SeismicShearDetails {
public:
    static constexpr const char* Name = "Ancoraggi7";
    explicit Ancoraggi7(forms::Program& program) : SeismicShearDetails(program, rodDetails) {}
};

class Barre7 : public SeismicShearDetails {
public:
    static constexpr const char* Name = "Barre7";
    explicit Barre7(forms::Program& program) : SeismicShearDetails(program, barDetails) {}
};

// The loads per anchor or per bar: tension and shear of members 1 to 8 beside a sketch of the layout
// that numbers them.
class LoadsWindow : public DetailWindow {
public:
    forms::Frame& Frame3;
    forms::CommandButton& Command1; // "Esci", over the frame's top border
    std::array<forms::TextBox*, 8> NSdanc{};
    std::array<forms::TextBox*, 8> VSdanc{};
    // OLE1 to OLE6: the sketches of 1, 2, 4, 3, 6 and 8 members, in this order.
    std::array<forms::PictureBox*, 6> sketches{};

    // `mostra_sollecitazioni`: shows the window at the top left with the sketch of the number of
    // members on the family's input window.
    void mostra_sollecitazioni();

protected:
    LoadsWindow(forms::Program& program, const DetailSet& set);
};

class Soll : public LoadsWindow {
public:
    static constexpr const char* Name = "Soll";
    explicit Soll(forms::Program& program) : LoadsWindow(program, rodDetails) {}
};

class Sollbar : public LoadsWindow {
public:
    static constexpr const char* Name = "Sollbar";
    explicit Sollbar(forms::Program& program) : LoadsWindow(program, barDetails) {}
};

} // namespace tenacor::designer::results
