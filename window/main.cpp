// Until the window is built: prints the start-up state of the control model.
#include <cstdio>

#include "model/form.h"

int main() {
    const tessimo::Form form;
    std::printf("%s\n", form.Caption.c_str());
    std::printf("Versuch : %s   Meldung : \"%s\"\n", form.Label2.Caption.c_str(),
                form.Label8.Caption.c_str());
    return 0;
}
