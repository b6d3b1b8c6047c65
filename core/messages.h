#pragma once

// The game's message boxes: one caption, and the texts shown in it, in
// Russian; the platform shows them in the player's language.
constexpr const char* MessageCaption = "Сообщение программы:";
constexpr const char* DisplayModeMessage = "Видеорежим установить не получилось, извините...";
constexpr const char* NoContextMessage = "Не удалось создать контекст OpenGL.";
constexpr const char* OutOfMemoryMessage = "ПРОБЛЕМЫ С ПАМЯТЬЮ!!!";
constexpr const char* LevelSetMessage = "Не удалось прочитать список уровней игры.";
constexpr const char* AlreadyRunningMessage = "Игра уже запущена в этой папке.";
// Followed by the file's name, as the sound's message is.
constexpr const char* LevelFileMessage = "Не загрузился файл ";
