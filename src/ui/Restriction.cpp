/*
 * Reads the rule table without touching a window: RuleState fetches a row's state byte, which
 * OpeningState interprets for the opening page and IsControlPrintable for the printout.
 */
#include "ui/Restriction.h"

#include "image/ImageHost.h"

int RuleState(const ControlRuleRow& row, int variant, int serviceMode) {
    if (!row.states || variant < 0 || variant >= RestrictionVariants || serviceMode < 0 ||
        serviceMode >= RestrictionServiceModes)
        return -1;
    // Variant 2 in service mode 1 reads byte 2 * 3 + 1 = 7; the highest index the checks let
    // through is 4 * 3 + 2 = 14.
    return row.states[variant * RestrictionServiceModes + serviceMode];
}

int OpeningState(const ControlRuleRow& row, int variant, int serviceMode) {
    int state = RuleState(row, variant, serviceMode);
    if (row.restrict == 0 && (state == RestrictionState::Disable || state == RestrictionState::Check ||
                              state == RestrictionState::DisableClear))
        return RestrictionState::None;
    return state;
}

bool IsControlPrintable(int variant, const ControlRuleRow& row, RestrictionRules& rules) {
    return IsControlPrintable(variant, Host().ServiceMode(), row, rules);
}

bool IsControlPrintable(int variant, int serviceMode, const ControlRuleRow& row, RestrictionRules& rules) {
    if (row.controlId == -1 || !row.states) return false;
    int state = RuleState(row, variant, serviceMode);
    if (row.restrict == 0 && (state == RestrictionState::Disable || state == RestrictionState::Check))
        state = RestrictionState::None;
    // A -1 from RuleState lands in the default case, so a variant or mode outside the table prints
    // nothing.
    switch (state) {
        case RestrictionState::None:
        case RestrictionState::Disable:
        case RestrictionState::Check:
            return true;
        case RestrictionState::CheckUnconditional:
            return rules.CheckControlUnconditional(row.controlId) == 1;
        default:
            return false;
    }
}
