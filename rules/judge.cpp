// "&OK": the judge of the game.
#include "rules/procedures.h"

namespace tessimo {

void Command1_Click(Form& form) {
    (void)form; // TODO: count the attempt and judge the guess
}

} // namespace tessimo
