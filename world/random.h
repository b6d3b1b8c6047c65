#pragma once

// A random whole number in 0..n from the C library generator (never seeded, so
// every run draws the same sequence); 0 is twice as likely as each other value.
// Picks one of a group of alternative sound effects.
int RandomUpTo(int n);
