/*
 * Builds each control's binding from three closures made by one private template. load_ shows the
 * stored value, apply_ stores the control's value, and restore_ writes the default. The key gives
 * member pointers to the getter and setter, and DefaultOf(key) gives the default. apply_ writes
 * only when the value differs and the commit agrees. Controls are held by raw pointer, so a
 * binding must not be used after its control is destroyed.
 */
#include "ui/dialogs/option_binding.h"

#include "ui/common/price_colour.h"
#include "ui/dialogs/colour_setting.h"
#include "ui/dialogs/shortcut_text_ctrl.h"
#include "ui/dialogs/time_text_ctrl.h"
#include "ui/logic/option_rules.h"

#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

namespace {

// Most settings stand for nothing outside the program.
const auto kNoCommit = [](const auto&) { return true; };

} // namespace

template <typename Key, typename Show, typename Read, typename Commit>
OptionBinding::OptionBinding(const Key& key, Show show, Read read, Commit commit)
    : load_([key, show](const Settings& s) { show((s.*key.get)()); }),
      apply_([key, read, commit](Settings& s) {
          // Example: autostart is stored false and the box is ticked. If commit(true) fails, the
          // stored value stays false, so the next Load unticks the box.
          const auto value = read();
          if (value != (s.*key.get)() && commit(value))
              (s.*key.set)(value);
      }),
      restore_([key, commit](Settings& s) {
          (s.*key.set)(DefaultOf(key));
          commit(DefaultOf(key)); // the default stands whatever the outside answers
      }) {}

// A null commit counts as success, so such a box behaves like the bindings that use kNoCommit.
OptionBinding::OptionBinding(wxCheckBox* check, const BoolSettingsKey& key, bool (*commit)(bool))
    : OptionBinding(
          key, [check](bool on) { check->SetValue(on); }, [check] { return check->GetValue(); },
          [commit](bool on) { return !commit || commit(on); }) {}

// Example: with 500 stored and a range of 1 to 60, the spin shows 60. Apply then reads 60, which
// differs from 500, so 60 is stored.
OptionBinding::OptionBinding(wxSpinCtrl* spin, const IntSettingsKey& key)
    : OptionBinding(
          key, [spin](int value) { spin->SetValue(ClampToRange(value, spin->GetMin(), spin->GetMax())); },
          [spin] { return spin->GetValue(); }, kNoCommit) {}

OptionBinding::OptionBinding(wxSlider* slider, const IntSettingsKey& key)
    : OptionBinding(
          key,
          [slider](int value) { slider->SetValue(ClampToRange(value, slider->GetMin(), slider->GetMax())); },
          [slider] { return slider->GetValue(); }, kNoCommit) {}

// Apply stores the raw selection index, and only showing goes through selectionOf.
OptionBinding::OptionBinding(wxRadioBox* radio, const IntSettingsKey& key, int (*selectionOf)(int))
    : OptionBinding(
          key, [radio, selectionOf](int value) { radio->SetSelection(selectionOf(value)); },
          [radio] { return radio->GetSelection(); }, kNoCommit) {}

OptionBinding::OptionBinding(wxColourPickerCtrl* picker, const TextSettingsKey& key)
    : OptionBinding(
          key, [picker](const wxString& text) { picker->SetColour(ColourFromSetting(text)); },
          [picker] { return ColourSettingText(picker->GetColour()); }, kNoCommit) {}

OptionBinding::OptionBinding(TimeTextCtrl* field, const TextSettingsKey& key)
    : OptionBinding(
          key,
          [field](const wxString& text) { field->SetTime(Settings::TimeOnDay(wxDateTime::Today(), text)); },
          [field] { return field->GetValue(); }, kNoCommit) {}

OptionBinding::OptionBinding(ShortcutTextCtrl* field, const TextSettingsKey& key)
    : OptionBinding(
          key, [field](const wxString& text) { field->SetShortcut(text); },
          [field] { return field->GetShortcut(); }, kNoCommit) {}

// ChangeValue sets the text without sending a text event, so loading does not look like typing.
OptionBinding::OptionBinding(wxTextCtrl* field, const TextSettingsKey& key)
    : OptionBinding(
          key, [field](const wxString& text) { field->ChangeValue(text); },
          [field] { return field->GetValue(); }, kNoCommit) {}
