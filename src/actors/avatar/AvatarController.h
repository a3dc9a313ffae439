#pragma once

#include <map>

#include "core/save/Records.h"
#include "engine/scene/Behaviour.h"

class Armature;
struct ResAvatar;

/// Dresses a hero's armature, in the run and in the interface. A `part` is an EAvatarPart number, 1 to 3.
/// `MyDebug::InstantiateSkelAnim` ("actors/avatar/Avatars.h") makes one.
class AvatarController : public Behaviour {
public:
    static void Describe(Type<AvatarController>& type);

    Ref<Armature> skelanimator;
    CharacterData avatarData;  ///< The costumes that it shows.
    /// Set this before it starts, to show `avatarData` in place of the saved record: for a hero that is not owned.
    bool useLocalAvatarData = false;

    /// Asking before it is set is an error in the log.
    int CharacterID() const;
    void SetCharacterID(int value) { characterid = value; }

    /// Notes each slot's default look, before anything is worn.
    void InitSlotDict();
    /// The name of a slot's default display; empty when it has none.
    std::string GetDefaultTexture(const std::string& slotname) const;

    /// Puts the saved costumes on. It runs when the avatar starts.
    void InitAvatar();
    /// Another hero's costume is ignored.
    void WearAvatar(int part, int avatarid, bool savedata);
    /// Goes back to the default costume, and gives the id of the one taken off.
    int TakeOffPart(int part, bool savedata);
    /// Undoes a costume's look, and records nothing.
    void TakeOffAvatar(int avatarid);
    /// Puts the saved costume on again.
    void WearBack(int part);
    /// Shows the saved costumes again on all parts.
    void ResetAvatar();
    /// Saves what it wears.
    void Save();

private:
    void OnStart() override { InitAvatar(); }
    void OnFrame() override;

    /// Null when the hero is not owned.
    CharacterData* SavedRecord() const;
    void Record(int part, int avatarid, bool savedata);
    void PutOn(const ResAvatar& costume);

    std::map<std::string, std::string> defaultDict;
    std::string replaceArmatureName = "New";
    int characterid = 0;
};
