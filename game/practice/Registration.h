#pragma once
// Makes the practice round's controller and screens known by name.

void RegisterPracticeTypes();
