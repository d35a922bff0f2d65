#pragma once

#include "DrawingEngine.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <span>

enum class DrawingRuleId : int { OneCircle, NoMutual };

// The organiser's rules for new drawings, one row each: the setting that keeps the choice (also the
// object name of its checkable Tools item), the item's caption, the note a drawing under the rule leaves
// in the status and the log, and the engine option it sets. A new rule is a row here and its option in
// DrawingEngine. Re-sending a stored drawing uses none of them.
class DrawingRules {
    Q_DECLARE_TR_FUNCTIONS(DrawingRules)

public:
    struct Rule {
        DrawingRuleId id;
        const char* settingKey;
        const char* caption; // translated in the context "DrawingRules"
        const char* note;    // translated in the context "DrawingRules"
        bool DrawingEngine::Options::*option;
    };
    static constexpr int Count = 2;

    static std::span<const Rule> table();
    static QString caption(const Rule& rule);
    static QString note(const Rule& rule);

    // The choices the settings keep (1: on; anything else: off).
    static DrawingRules load();

    bool isOn(DrawingRuleId id) const { return m_on[size_t(id)]; }
    // Changes a choice and keeps it in the settings.
    void set(DrawingRuleId id, bool on);

    // The engine's options with the chosen rules set.
    DrawingEngine::Options applyTo(DrawingEngine::Options options) const;
    // The notes of the chosen rules, in the table's order.
    QStringList notes() const;

private:
    std::array<bool, Count> m_on{};
};
