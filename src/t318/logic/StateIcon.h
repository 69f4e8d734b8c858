// Which of the tree's three icons stands for a layer or layer-group state.
#pragma once

namespace t318 {

// The index into the tree's icon list: 0 (blank) when the state's last
// decimal digit is 0, otherwise 2 (cyan) when the state divided by ten is
// odd and 1 (grey) when it is even. Division truncates toward zero, so
// negative states mirror the positive ones.
int StateIconIndex(int state);

}  // namespace t318
