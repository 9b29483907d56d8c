// The order of one verification of a rod group. The load distribution runs before each group of
// checks and the resin data twice, so that the steel shear resistance with lever arm takes the
// tension just found; every repetition writes the same values again. A step that cannot be
// computed stops the run with its message; a refused input stops it before anything is written.
#pragma once

#include <array>

namespace tenacor::designer::verification {

enum class VerificationStep {
    Completeness,          // every required input given, else the caution line and nothing cleared
    Reset,                 // every result box, factor, note and notice of the last run cleared
    FieldChecks,           // the input window's own checks once more
    ResinData,             // certification values of the product and diameter
    EdgeDistances,         // c1..c4 read once; the largest given edge for the notes
    RangeChecks,           // installation limits; the first violation stops the run
    LoadDistribution,      // forces per anchor; a group without tension and shear stops the run
    SplittingNeed,         // decided before the tension checks
    Frames,                // tension, shear, interaction by the anchor forces
    SimplifiedNotes,       // only with the tension frame shown
    TensionChecks,         // steel, cone, combined or pull-out, splitting
    LoadDistributionShear, // again, then the resin data again
    ShearChecks,           // steel, pry-out base resistances, pry-out
    LoadDistributionEdge,  // again; concrete edge, its need, the splitting need again
    Interaction,           // only with the interaction frame shown
    CertificationAdditions,
    Buttons, // details, report; detail windows hidden
    Plan,    // the group drawn last
};

constexpr std::array verificationOrder{
    VerificationStep::Completeness,     VerificationStep::Reset,
    VerificationStep::FieldChecks,      VerificationStep::ResinData,
    VerificationStep::EdgeDistances,    VerificationStep::RangeChecks,
    VerificationStep::LoadDistribution, VerificationStep::SplittingNeed,
    VerificationStep::Frames,           VerificationStep::SimplifiedNotes,
    VerificationStep::TensionChecks,    VerificationStep::LoadDistributionShear,
    VerificationStep::ShearChecks,      VerificationStep::LoadDistributionEdge,
    VerificationStep::Interaction,      VerificationStep::CertificationAdditions,
    VerificationStep::Buttons,          VerificationStep::Plan,
};

} // namespace tenacor::designer::verification
