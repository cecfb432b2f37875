#pragma once
// Makes the player bots that --autoplay adds known by name.

void RegisterBotTypes();
