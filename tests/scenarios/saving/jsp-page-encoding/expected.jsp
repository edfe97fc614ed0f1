<%@ page contentType="text/html; charset=ISO-8859-1" %>
<html><body>
<x-card title="café &#8364; &#28450;">Café</x-card>
</body></html>
