#pragma once

#include "store/settings.h"

#include <functional>

class wxCheckBox;
class wxColourPickerCtrl;
class wxRadioBox;
class wxSlider;
class wxSpinCtrl;
class wxTextCtrl;
class ShortcutTextCtrl;
class TimeTextCtrl;

// One control of the options dialog bound to its settings key. The constructor for the control's
// kind says how a stored value is shown and how the control's value is stored; the key gives the
// accessors and the default.
class OptionBinding {
public:
    // Check box ↔ bool. A commit, when given, is the outside state the setting stands for (the
    // session's autostart entry): applying stores the setting only when the commit succeeds, and
    // restoring the default commits it too (whatever the result).
    OptionBinding(wxCheckBox* check, const BoolSettingsKey& key, bool (*commit)(bool) = nullptr);
    // Spin control or slider ↔ int; a stored value outside the range shows as the nearest limit.
    OptionBinding(wxSpinCtrl* spin, const IntSettingsKey& key);
    OptionBinding(wxSlider* slider, const IntSettingsKey& key);
    // Radio box ↔ int: the selection is the index; selectionOf gives the choice a stored value
    // shows.
    OptionBinding(wxRadioBox* radio, const IntSettingsKey& key, int (*selectionOf)(int));
    // Colour picker ↔ colour text ("red", "rgb(232, 234, 191)").
    OptionBinding(wxColourPickerCtrl* picker, const TextSettingsKey& key);
    // Time field ↔ "HH:MM:SS": shown as today's date at that time; stored as the field's text.
    OptionBinding(TimeTextCtrl* field, const TextSettingsKey& key);
    // Shortcut field ↔ shortcut text ("3,313"; empty for none).
    OptionBinding(ShortcutTextCtrl* field, const TextSettingsKey& key);
    // Text field ↔ text, unchanged.
    OptionBinding(wxTextCtrl* field, const TextSettingsKey& key);

    // Shows the stored value.
    void Load(const Settings& settings) const { load_(settings); }
    // Stores the control's value when it differs from the stored one.
    void Apply(Settings& settings) const { apply_(settings); }
    // Stores the key's default, whatever is stored now.
    void Restore(Settings& settings) const { restore_(settings); }

private:
    // show(value) puts a stored value into the control, read() gives the control's value to store,
    // commit(value) carries a value out before it is stored (false: not stored).
    template <typename Key, typename Show, typename Read, typename Commit>
    OptionBinding(const Key& key, Show show, Read read, Commit commit);

    std::function<void(const Settings&)> load_;
    std::function<void(Settings&)> apply_;
    std::function<void(Settings&)> restore_;
};
