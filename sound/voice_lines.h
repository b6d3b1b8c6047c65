#pragma once

// What the character says in each voice line, in English and, through the
// catalogues, in every shipped language: the sound generator speaks these
// words and the game shows them as captions, so the two cannot differ.
struct VoiceLine {
  const char* name;  // the file's name without folder and ".wav": "wcome0"
  const char* english;
};

extern const VoiceLine VoiceLines[];
extern const int VoiceLineCount;

// The line named so, null for none.
const VoiceLine* FindVoiceLine(const char* name);
// The line a SoundBank slot plays, null for a slot that is no voice line.
const VoiceLine* VoiceLineOfSlot(int slot);
