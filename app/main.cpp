#include "app/zezad_app.h"

int main() { return TheApp.Run(); }
