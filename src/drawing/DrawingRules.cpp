/*
 * Keeps the organiser's drawing rules as on/off flags and carries them between the settings store
 * and the engine's options. One table ties each rule to its setting key, its texts and the option
 * it controls, and loading, applying and note-making all loop over it.
 */
#include "DrawingRules.h"

#include "storage/SettingsStore.h"

namespace {
// clang-format off
const DrawingRules::Rule Rules[] = {
    {DrawingRuleId::OneCircle, "mnuDrawOneCircle", QT_TRANSLATE_NOOP("DrawingRules", "Everyone in &One Circle"),
     QT_TRANSLATE_NOOP("DrawingRules", "Drawn as one circle"), &DrawingEngine::Options::oneCircle},
    {DrawingRuleId::NoMutual, "mnuDrawNoMutual", QT_TRANSLATE_NOOP("DrawingRules", "&No Two Give to Each Other"),
     QT_TRANSLATE_NOOP("DrawingRules", "No mutual pairs"), &DrawingEngine::Options::noMutual},
};
// clang-format on
static_assert(std::size(Rules) == DrawingRules::Count);
} // namespace

std::span<const DrawingRules::Rule> DrawingRules::table() {
    return Rules;
}

QString DrawingRules::caption(const Rule& rule) {
    return tr(rule.caption);
}

QString DrawingRules::note(const Rule& rule) {
    return tr(rule.note);
}

DrawingRules DrawingRules::load() {
    DrawingRules rules;
    // Only a stored 1 turns a rule on; a missing or non-numeric value converts to 0 and leaves it
    // off.
    for (const Rule& rule : Rules)
        rules.m_on[size_t(rule.id)] = SettingsStore::value(QLatin1String(rule.settingKey)).toInt() == 1;
    return rules;
}

void DrawingRules::set(DrawingRuleId id, bool on) {
    m_on[size_t(id)] = on;
    // The id is used as the index, so the table must stay in the order of DrawingRuleId; the
    // static_assert checks only its length.
    SettingsStore::setValue(QLatin1String(Rules[size_t(id)].settingKey), on ? 1 : 0);
}

DrawingEngine::Options DrawingRules::applyTo(DrawingEngine::Options options) const {
    // Each rule overwrites its option in the copy, also when off: a oneCircle already true becomes
    // false if that rule is off. Other options, such as time limits, pass through unchanged.
    for (const Rule& rule : Rules)
        options.*rule.option = isOn(rule.id);
    return options;
}

QStringList DrawingRules::notes() const {
    QStringList notes;
    for (const Rule& rule : Rules)
        if (isOn(rule.id))
            notes.append(note(rule));
    return notes;
}
