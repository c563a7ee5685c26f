"""The characters, their weapons, their moves and the pictures made from them."""
