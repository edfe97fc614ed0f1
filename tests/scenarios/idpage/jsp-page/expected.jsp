<!DOCTYPE html>
<html>
<head><title>Cards</title></head>
<body>
<x-card id="renamed" data-kind='note' hidden>First card</x-card>
<x-card class=plain>Second card</x-card>
</body>
</html>
